/*
 * Feeds pointer and key input straight into the stage and checks which display objects hear about
 * it, and in what order. The pointer tests place rectangular sprites on the stage, attach
 * listeners that write to the fixture's log, then move, press or release at stage coordinates. The
 * joined log is compared as one string, so an extra, lost or reordered event fails the test, and
 * the log is cleared between steps to keep them apart. The key tests follow focus, bubbling and
 * the default action of the back key through the return value of keyPress.
 */
#include "CoreTestSupport.h"

using namespace coretest;

namespace {
// Holds the log that the listeners write to through the captured fixture pointer, so one string
// shows the order of events across several objects.
class Input : public RuntimeTest {
protected:
    // Logs each event as the object's name and the event type, at the target phase alone. Without
    // that check an event bubbling up from a child would also be logged under a listening parent.
    void logEvents(const DisplayObjectPtr& o, std::initializer_list<const char*> types) {
        for (const char* type : types)
            o->on(type, [this, name = o->name()](Event& e) { // no reference to o: no cycle
                if (e.eventPhase() == EventPhase::AtTarget) log.add(name + " " + e.type());
            });
    }
    Log log;
};
} // namespace

TEST_F(Input, ClickNeedsPressAndReleaseOnTheSameObject) {
    auto btn = rectSprite(100, 100, 50, 50, "btn");
    auto other = rectSprite(300, 100, 50, 50, "other");
    stage()->addChild(btn);
    stage()->addChild(other);
    for (const auto& o : {btn, other})
        logEvents(o, {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK});
    // Both start at -1, a value the press cannot produce here, so a listener that never ran shows
    // up. The press at (110,120) on a sprite placed at (100,100) gives local (10,20).
    double localX = -1, localY = -1;
    int stageClicks = 0;
    btn->on(MouseEvent::MOUSE_DOWN, [&](Event& e) {
        auto& m = static_cast<MouseEvent&>(e);
        localX = m.localX();
        localY = m.localY();
        EXPECT_TRUE(m.buttonDown());
    });
    // One click is expected in total, since just the first of the three cases presses and releases
    // on the same object.
    stage()->on(MouseEvent::CLICK, [&](Event&) { ++stageClicks; }); // clicks bubble

    struct Case {
        double downX, upX;
        const char* expected;
    };
    // Pressing at x = 110 lands on btn and releasing at x = 310 lands on other. The release goes
    // to the object under the pointer then, not to the one pressed, and neither gets a click.
    for (const auto& tc : {Case{110, 120, "btn mouseDown | btn mouseUp | btn click"},
                           Case{110, 310, "btn mouseDown | other mouseUp"},
                           Case{310, 110, "other mouseDown | btn mouseUp"}}) {
        log.clear();
        stage()->pointerPress(tc.downX, 120);
        EXPECT_TRUE(stage()->pointerDown());
        stage()->pointerRelease(tc.upX, 120);
        EXPECT_FALSE(stage()->pointerDown());
        EXPECT_EQ(log.joined(), tc.expected);
    }
    EXPECT_EQ(stageClicks, 1);
    EXPECT_DOUBLE_EQ(localX, 10);
    EXPECT_DOUBLE_EQ(localY, 20);
}

TEST_F(Input, RollOverAndRollOutCountOnlyObjectsEnteredOrLeft) {
    auto panel = rectSprite(0, 0, 200, 200, "panel");
    auto a = rectSprite(0, 0, 50, 50, "a");
    auto b = rectSprite(100, 100, 50, 50, "b");
    stage()->addChild(panel);
    panel->addChild(a);
    panel->addChild(b);
    for (const auto& o : {panel, a, b}) logEvents(o, {MouseEvent::ROLL_OVER, MouseEvent::ROLL_OUT});
    // Moves are logged for a alone, which shows that an ordinary move inside it arrives without
    // another roll over.
    logEvents(a, {MouseEvent::MOUSE_MOVE});
    DisplayObjectPtr outTo;
    a->on(MouseEvent::MOUSE_OUT, [&](Event& e) { outTo = static_cast<MouseEvent&>(e).relatedObject(); });

    // Starts outside the 200 by 200 panel, so the next move enters panel and a together.
    stage()->pointerMove(300, 300);
    stage()->pointerMove(25, 25); // into a, through panel: outermost first
    EXPECT_EQ(log.joined(), "panel rollOver | a rollOver | a mouseMove");
    log.clear();
    stage()->pointerMove(30, 30);
    EXPECT_EQ(log.joined(), "a mouseMove");
    log.clear();
    stage()->pointerMove(175, 175); // a to panel's own area: panel is not left
    EXPECT_EQ(log.joined(), "a rollOut");
    // The related object of a mouse out is the one the pointer moved onto, here the parent.
    EXPECT_EQ(outTo, panel);
    log.clear();
    // Entering b at (125,125) gives panel no second roll over, because the pointer was already
    // within it. Leaving both at once reports the inner object first, the reverse of entering.
    stage()->pointerMove(125, 125);
    stage()->pointerMove(300, 300);
    EXPECT_EQ(log.joined(), "b rollOver | b rollOut | panel rollOut");
    // With no sprite under the pointer the answer is the stage itself, not null.
    EXPECT_EQ(stage()->objectUnderPointer(), stage());
    EXPECT_DOUBLE_EQ(stage()->mouseX(), 300);
}

TEST_F(Input, HandCursorFollowsButtonMode) {
    auto button = rectSprite(0, 0, 100, 100, "button");
    auto face = rectSprite(10, 10, 20, 20, "face");
    button->addChild(face);
    // The point (60,60) falls on this shape and (15,15) on the face sprite. Neither child has
    // button mode set, so the hand has to come from their parent.
    button->addChild(rectShape(50, 50, 20, 20));
    stage()->addChild(button);
    struct Case {
        bool buttonMode, useHand;
        double x, y;
        bool hand;
    };
    // The hand needs both flags and a pointer over the button: the fourth case turns useHand off,
    // and the last has both on but points to empty stage.
    for (const auto& tc : {Case{false, true, 60, 60, false}, Case{true, true, 60, 60, true},
                           Case{true, true, 15, 15, true}, Case{true, false, 15, 15, false},
                           Case{true, true, 300, 300, false}}) {
        button->setButtonMode(tc.buttonMode);
        button->setUseHandCursor(tc.useHand);
        stage()->pointerMove(tc.x, tc.y);
        EXPECT_EQ(stage()->wantsHandCursor(), tc.hand) << tc.x << " mode " << tc.buttonMode;
    }
}

TEST_F(Input, KeysCarryCodesAndModifiersToTheFocusOrTheStage) {
    std::vector<std::string> seen;
    // Builds a listener that outlives this call, so who is copied into it, while seen is held by
    // reference and collects the lines of all listeners in order.
    auto record = [&](const std::string& who) {
        return [&seen, who](Event& e) {
            auto& k = static_cast<KeyboardEvent&>(e);
            seen.push_back(who + " " + e.type() + " " + std::to_string(k.keyCode()) + " " +
                           std::to_string(k.charCode()) + (k.modifiers().ctrl ? " ctrl" : "") +
                           (k.modifiers().shift ? " shift" : "") + (k.modifiers().alt ? " alt" : ""));
        };
    };
    stage()->on(KeyboardEvent::KEY_DOWN, record("stage"));
    stage()->on(KeyboardEvent::KEY_UP, record("stage"));
    // The modifiers are given in the order ctrl, shift, alt, as the recorded text shows. Nothing
    // has focus yet, so the stage is the target.
    EXPECT_TRUE(stage()->keyPress(Keyboard::A, 'a', {true, false, false}));
    stage()->keyRelease(Keyboard::A, 'a', {false, true, true});

    auto field = rectSprite(0, 0, 10, 10, "field");
    stage()->addChild(field);
    field->on(KeyboardEvent::KEY_DOWN, record("field"));
    stage()->setFocus(field);
    // One key press gives two lines, field first and then stage, because the event bubbles from
    // the focused object.
    stage()->keyPress(Keyboard::ENTER, 13);
    // Focus on an object that left the display falls back to the stage.
    stage()->removeChild(field);
    stage()->keyPress(Keyboard::SPACE, ' ');
    EXPECT_EQ(seen, (std::vector<std::string>{"stage keyDown 65 97 ctrl", "stage keyUp 65 97 shift alt",
                                              "field keyDown 13 13", "stage keyDown 13 13",
                                              "stage keyDown 32 32"}));
}

TEST_F(Input, TheBackKeyDefaultRunsUnlessPrevented) {
    int backs = 0;
    stage()->setBackKeyDefault([&] { ++backs; });
    EXPECT_TRUE(stage()->keyPress(Keyboard::BACK));
    EXPECT_EQ(backs, 1);
    // The result is true although the back default did not run: it tells that no listener
    // prevented the event, not that a default was carried out.
    EXPECT_TRUE(stage()->keyPress(Keyboard::ESCAPE));
    EXPECT_EQ(backs, 1);
    // The handle that on returns is kept because removeEventListener needs it to take off exactly
    // this listener. While it is attached, keyPress returns false and the count stays at 1.
    auto veto = stage()->on(KeyboardEvent::KEY_DOWN, [](Event& e) { e.preventDefault(); });
    EXPECT_FALSE(stage()->keyPress(Keyboard::BACK));
    EXPECT_EQ(backs, 1);
    stage()->removeEventListener(KeyboardEvent::KEY_DOWN, veto);
    EXPECT_TRUE(stage()->keyPress(Keyboard::BACK));
    EXPECT_EQ(backs, 2);
}
