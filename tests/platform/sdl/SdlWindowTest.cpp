/*
 * Feeds an SdlWindow through SDL's event queue and checks what arrives at the runtime's stage,
 * device and clock. The push helpers only queue an event; it takes effect when window.run plays
 * frames. While a window exists it supplies the runtime's device and clock, and its destructor
 * gives them back, so each test makes its window after the fixture's runtime and lets it go first.
 */
#include "support/TestRuntime.h"
#include "platform/core/runtime/Runtime.h"
#include "platform/core/display/TextField.h"
#include "platform/sdl/SdlWindow.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

using namespace platform;

namespace {

SpritePtr button(double x, double y, const std::string& name) {
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    s->graphics().beginFill(0x3366CC);
    // Drawn from the sprite's own origin, so a button at (400, 300) covers 400 to 500 across and
    // 300 to 400 down on the stage.
    s->graphics().drawRect(0, 0, 100, 100);
    s->graphics().endFill();
    s->setX(x);
    s->setY(y);
    return s;
}

void push(SDL_Window* w, Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    // Ties the event to this window, as SDL does for real input.
    e.button.windowID = SDL_GetWindowID(w);
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    // SDL_PushEvent returns 1 when the event is queued, 0 when a filter dropped it and a negative
    // number on failure. A failed ASSERT leaves only this helper; the test itself goes on.
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
}

void pushKey(Uint32 type, SDL_Keycode key) {
    // Zeroed, so the key comes without modifiers and with a window ID of 0.
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
}

void pushWindowEvent(SDL_Window* w, Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    // All window events share one SDL type; the field event below tells them apart.
    e.window.windowID = SDL_GetWindowID(w);
    e.window.event = event;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
}

struct Window : ::testing::Test {
    TestRuntime rt{{FIXTURES_DIR, 800, 600, 60}};
};

} // namespace

TEST_F(Window, PlaysFramesAndDeliversAClickToTheObjectUnderThePointer) {
    auto left = button(50, 50, "left"), right = button(400, 300, "right");
    rt.stage()->addChild(left);
    rt.stage()->addChild(right);
    std::vector<std::string> clicks;
    // The name is copied into the handler because b is gone when the click arrives; clicks
    // outlives the loop and is taken by reference.
    for (auto& b : {left, right})
        b->on(MouseEvent::CLICK, [&clicks, name = b->name()](Event&) { clicks.push_back(name); });

    SdlWindow window(rt, {"test", 800, 600});
    // Returns the number of frames played, which the runtime's own count has to match.
    EXPECT_EQ(window.run(3), 3);
    EXPECT_EQ(rt.frameCount(), 3);

    // The middle of the right button, which covers 400 to 500 by 300 to 400.
    push(window.window(), SDL_MOUSEBUTTONDOWN, 450, 350);
    push(window.window(), SDL_MOUSEBUTTONUP, 450, 350);
    window.run(2);
    EXPECT_EQ(clicks, std::vector<std::string>{"right"});
    EXPECT_DOUBLE_EQ(rt.stage()->mouseX(), 450);

    // A press on one object and a release on another is no click.
    push(window.window(), SDL_MOUSEBUTTONDOWN, 60, 60);
    push(window.window(), SDL_MOUSEBUTTONUP, 450, 350);
    window.run(1);
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(Window, KeysTextAndActivationReachTheStage) {
    auto field = std::make_shared<TextField>();
    field->setType(TextField::Type::Input);
    field->setBoxSize(200, 30);
    rt.stage()->addChild(field);
    rt.stage()->setFocus(field);
    std::vector<unsigned> keys;
    rt.stage()->on(KeyboardEvent::KEY_DOWN, [&](Event& e) { keys.push_back(static_cast<KeyboardEvent&>(e).keyCode()); });
    std::vector<std::string> activation;
    rt.stage()->on(Event::ACTIVATE, [&](Event&) { activation.push_back("activate"); });
    rt.stage()->on(Event::DEACTIVATE, [&](Event&) { activation.push_back("deactivate"); });

    SdlWindow window(rt, {"test", 800, 600});
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // SDL passes text as UTF-8, in which the accented letter takes two bytes, so a conversion byte
    // by byte would show in the result.
    SDL_strlcpy(text.text.text, "hé", sizeof(text.text.text));
    ASSERT_EQ(SDL_PushEvent(&text), 1);
    pushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    pushKey(SDL_KEYDOWN, SDLK_RETURN);
    pushWindowEvent(window.window(), SDL_WINDOWEVENT_FOCUS_LOST);
    pushWindowEvent(window.window(), SDL_WINDOWEVENT_MINIMIZED);
    // No event for regained focus is queued: being restored is enough to activate the stage again.
    pushWindowEvent(window.window(), SDL_WINDOWEVENT_RESTORED);
    window.run(2);

    EXPECT_EQ(field->text(), "hé");
    // Escape arrives as the back key, and the text event adds no key of its own.
    EXPECT_EQ(keys, (std::vector<unsigned>{Keyboard::BACK, Keyboard::ENTER}));
    // Losing focus and then minimising is one deactivation.
    EXPECT_EQ(activation, (std::vector<std::string>{"deactivate", "activate"}));
}

// On the desktop the back key does nothing of its own: a story that does not
// take it stays full screen (leaving full screen is the launcher's doing).
TEST_F(Window, TheBackKeyHasNoDefaultActionOnTheDesktop) {
    SdlWindow window(rt, {"test", 800, 600});
    rt.stage()->setDisplayState(StageDisplayState::FULL_SCREEN_INTERACTIVE);
    // Makes sure that full screen was really entered; otherwise the checks at the end would prove
    // nothing about the back key.
    ASSERT_TRUE(SDL_GetWindowFlags(window.window()) & SDL_WINDOW_FULLSCREEN);
    int backs = 0;
    rt.stage()->on(KeyboardEvent::KEY_DOWN, [&](Event& e) {
        backs += static_cast<KeyboardEvent&>(e).keyCode() == Keyboard::BACK;
    });
    pushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    pushKey(SDL_KEYDOWN, SDLK_AC_BACK);
    window.run(2);
    EXPECT_EQ(backs, 2) << "both keys reach the story";
    // The stage's state and the SDL window are checked apart, since either could change without
    // the other.
    EXPECT_EQ(rt.stage()->displayState(), StageDisplayState::FULL_SCREEN_INTERACTIVE);
    EXPECT_TRUE(SDL_GetWindowFlags(window.window()) & SDL_WINDOW_FULLSCREEN);
}

TEST_F(Window, ClosingTheWindowEndsTheLoopAndHandsTheRuntimeBack) {
    {
        // In a block of its own, so that the window is destroyed before the checks on what the
        // runtime has left.
        SdlWindow window(rt, {"test", 800, 600});
        EXPECT_NE(dynamic_cast<SdlDevice*>(&rt.device()), nullptr);
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        // Called without a count, run goes on until it is told to quit. The quit is already
        // queued, so no frame is played.
        EXPECT_EQ(window.run(), 0);
        EXPECT_TRUE(window.quitRequested());

        window.device()->requestExit();
        EXPECT_TRUE(window.quitRequested());
    }
    EXPECT_NE(dynamic_cast<HeadlessDevice*>(&rt.device()), nullptr);
    rt.runFrames(1); // no render hook into a closed window
}

TEST_F(Window, PointerPositionsAreMappedBackThroughTheScaling) {
    auto target = button(400, 300, "target");
    rt.stage()->addChild(target);
    int clicks = 0;
    target->on(MouseEvent::CLICK, [&](Event&) { ++clicks; });
    // Half size, letterboxed below: the story area fills 400x300 at the top.
    rt.stage()->setAlign("T");
    SdlWindow window(rt, {"test", 400, 400});
    // The scale is the smaller of 400 / 800 and 400 / 600, so 0.5: the story takes 400 by 300, and
    // the alignment leaves the spare 100 rows at the bottom.
    EXPECT_EQ(window.viewport().storyRect(800, 600), (Rect{0, 0, 400, 300}));
    // Halved by the scale, (450, 350) in the middle of the target is (225, 175) in the window.
    // Taken unmapped, that point would miss the target.
    push(window.window(), SDL_MOUSEBUTTONDOWN, 225, 175);
    push(window.window(), SDL_MOUSEBUTTONUP, 225, 175);
    window.run(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_DOUBLE_EQ(rt.stage()->mouseX(), 450);
    EXPECT_DOUBLE_EQ(rt.stage()->mouseY(), 350);
}

TEST_F(Window, TimeBudgetsReadRealTimeThatMovesWithinAFrame) {
    std::vector<double> readings;
    rt.stage()->on(Event::ENTER_FRAME, [&](Event&) {
        readings.push_back(rt.readClock());
        // Long enough for a real clock to show a step between the two readings.
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
        readings.push_back(rt.readClock());
    });
    {
        SdlWindow window(rt, {"test", 800, 600});
        window.run(1);
    }
    ASSERT_EQ(readings.size(), 2u);
    EXPECT_GT(readings[1], readings[0]) << "the window's clock moves while the frame runs";
    // The clock read within a frame is never behind the time the frame itself started from.
    EXPECT_GE(readings[0], rt.now());

    // Without the window the clock is the runtime's own again: it stands still within a frame.
    readings.clear();
    rt.runFrames(1);
    ASSERT_EQ(readings.size(), 2u);
    EXPECT_EQ(readings[0], readings[1]);
    EXPECT_EQ(readings[0], rt.now());
}

TEST_F(Window, ThePointerLeavingTheWindowIsTold) {
    int left = 0;
    rt.stage()->on(Event::MOUSE_LEAVE, [&](Event&) { ++left; });
    SdlWindow window(rt, {"test", 800, 600});
    pushWindowEvent(window.window(), SDL_WINDOWEVENT_LEAVE);
    window.run(1);
    EXPECT_EQ(left, 1);
}

TEST_F(Window, ShowsAFrameOnlyWhenItDrawsSomethingNewAndNothingWhileMinimised) {
    SdlWindow window(rt, {"test", 800, 600});
    window.run(3);
    // The count is of pictures shown, not of frames played: three frames ran here.
    EXPECT_EQ(window.presentedCount(), 0) << "an empty stage: the window stays as it opened";

    auto target = button(100, 100, "target");
    rt.stage()->addChild(target);
    window.run(1);
    EXPECT_EQ(window.presentedCount(), 1);
    window.run(5);
    EXPECT_EQ(window.presentedCount(), 1) << "still frames are neither drawn nor shown";

    target->setX(120);
    window.run(3);
    // Three frames but one move, so only one new picture.
    EXPECT_EQ(window.presentedCount(), 2);

    // Exposed again: the same picture is shown again.
    pushWindowEvent(window.window(), SDL_WINDOWEVENT_EXPOSED);
    window.run(1);
    EXPECT_EQ(window.presentedCount(), 3);

    pushWindowEvent(window.window(), SDL_WINDOWEVENT_MINIMIZED);
    // Run before the target moves, so that the window already knows it is minimised when the
    // change comes.
    window.run(1);
    target->setX(140);
    window.run(3);
    EXPECT_EQ(window.presentedCount(), 3) << "a minimised window draws nothing";
    pushWindowEvent(window.window(), SDL_WINDOWEVENT_RESTORED);
    window.run(1);
    // The move to 140 made while minimised is not lost: it shows in the one picture that follows
    // the restoring.
    EXPECT_EQ(window.presentedCount(), 4) << "restored, it shows the stage as it is";
}
