/*
 * Plays the parental gate through presses, releases and frames: a press held for the duration
 * succeeds, and one that ends early or gets lost fails. The fixture sets up a gate of 2 seconds on
 * a tablet profile, open() shows it with callbacks that record their calls, and runUntil() moves
 * the runtime's clock on frame by frame. Time here is the runtime's own, so the tests can check
 * the frame on which an answer comes. Later tests cover showing again, disposing and dropping the
 * gate while it listens to the stage.
 */
#include "SupportTestSupport.h"

#include "platform/core/events/InputEvents.h"
#include "platform/core/display/Sprite.h"
#include "supportlib/parentalgate/ParentalGate.h"
#include "supportlib/parentalgate/ParentalGateParams.h"
#include "supportlib/parentalgate/ParentalGateView.h"

using namespace supportlib;
using namespace platform;
using supporttest::DeviceTest;

namespace {

class ParentalGateTest : public DeviceTest {
protected:
    // The gate must have had init() before any show(); the duration is in seconds, while the
    // tests' clock counts milliseconds.
    ParentalGateTest() {
        useProfile("ios-tablet");
        gate->init(std::make_shared<ParentalGateParams>(stage(), std::string("Hold for ${duration} s"), 2.0));
    }

    void open() {
        // A success is recorded with its time, so that tests can check both how many came and
        // when.
        gate->show([this] { successes.push_back(rt.now()); }, [this] { ++failures; });
    }
    // Runs frames until the clock reaches `ms` since the start.
    void runUntil(double ms) {
        while (rt.nextFrameTime() <= ms) rt.runFrames(1);
    }
    // Null while the gate has no view, as when show() succeeds at once; viewOnStage() tests for
    // that before asking for the stage.
    std::shared_ptr<ParentalGateView> view() const { return std::dynamic_pointer_cast<ParentalGateView>(gate->view()); }
    bool viewOnStage() const { return view() && view()->stage() != nullptr; }

    std::shared_ptr<ParentalGate> gate = std::make_shared<ParentalGate>(rt);
    std::vector<double> successes;
    int failures = 0;
};

} // namespace

TEST_F(ParentalGateTest, TheMessageShowsTheDuration) {
    open();
    ASSERT_TRUE(view());
    // The 2.0 given to the parameters appears as "2", without decimals.
    EXPECT_EQ(view()->messageField()->text(), "Hold for 2 s");
    EXPECT_TRUE(viewOnStage());
    EXPECT_EQ(stage()->getChildAt(stage()->numChildren() - 1), std::static_pointer_cast<DisplayObject>(view()))
        << "the gate lies above everything";
}

TEST_F(ParentalGateTest, AReleaseBeforeTheDurationFailsOnce) {
    open();
    rt.runFrames(1);
    double pressed = rt.now();
    stage()->pointerPress(100, 100);
    // Stops 100 ms short of the 2000 the press has to last.
    runUntil(pressed + 1900);
    stage()->pointerRelease(100, 100);
    EXPECT_EQ(failures, 1);
    EXPECT_TRUE(successes.empty());
    EXPECT_FALSE(viewOnStage());
    // Runs past the moment at which the first press would have succeeded, so a count left running
    // would show.
    runUntil(pressed + 3000);
    stage()->pointerPress(100, 100);
    stage()->pointerRelease(100, 100);
    EXPECT_EQ(failures, 1) << "a closed gate hears nothing";
}

TEST_F(ParentalGateTest, SuccessOnTheFirstFrameAtOrAfterTheDuration) {
    open();
    rt.runFrames(1);
    // Pressing 10 ms after a frame makes the 2000 ms end between two frames too. The success must
    // then wait for the next frame, less than one interval later, and the count must start at the
    // press rather than at a frame.
    rt.advanceBy(10); // between frames
    double pressed = rt.now();
    stage()->pointerPress(500, 400);
    // Two intervals of margin are enough for the frame that answers to have run.
    runUntil(pressed + 2000 + 2 * rt.frameInterval());
    ASSERT_EQ(successes.size(), 1u);
    EXPECT_GE(successes[0], pressed + 2000);
    EXPECT_LT(successes[0], pressed + 2000 + rt.frameInterval());
    stage()->pointerRelease(500, 400);
    EXPECT_EQ(failures, 0) << "the later release does nothing";
}

TEST_F(ParentalGateTest, TheDiscGrowsWhileHeld) {
    open();
    rt.runFrames(1);
    EXPECT_EQ(view()->disc()->scaleX(), 0);
    double pressed = rt.now();
    stage()->pointerPress(500, 400);
    runUntil(pressed + 1000);
    // Half of the 2000 ms has passed, so the scale is near 1000 / 2000 = 0.5. The tolerance allows
    // for the last frame, which may fall up to one interval before the mark.
    EXPECT_NEAR(view()->disc()->scaleX(), 0.5, 0.03);
    EXPECT_NEAR(view()->disc()->alpha(), 0.75, 0.02);
}

// The release belongs to a press made before the gate was shown, so it must not count as letting
// go early.
TEST_F(ParentalGateTest, TheTapThatOpenedTheGateIsIgnored) {
    stage()->pointerPress(100, 100);
    open(); // inside the tap, as the home screen does
    stage()->pointerRelease(100, 100);
    rt.runFrames(100);
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(successes.empty());
    EXPECT_TRUE(gate->shown()) << "no time-out";
}

TEST_F(ParentalGateTest, APressLostAnotherWayFails) {
    struct Case {
        const char* what;
        std::function<void(Stage&)> lose;
    } cases[] = {
        {"app deactivated or focus lost", [](Stage& s) { s.activate(false); }},
        {"pointer left the window", [](Stage& s) { Event e(Event::MOUSE_LEAVE); s.dispatchEvent(e); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The rows share one gate and one fixture, so the records are emptied before each showing.
        failures = 0;
        successes.clear();
        open();
        rt.runFrames(1);
        stage()->pointerPress(100, 100);
        rt.runFrames(10);
        c.lose(*stage());
        // The failure must come within the loss itself, before another frame runs.
        EXPECT_EQ(failures, 1);
        runUntil(rt.now() + 3000);
        EXPECT_TRUE(successes.empty()) << "no pass without a held press";
        stage()->pointerRelease(100, 100);
        EXPECT_EQ(failures, 1);
    }
}

// With the release stopped at the view, the stage's listener hears nothing. The gate must find out
// at the next frame that the pointer is up, or the count would run on to a success without a
// finger on the screen.
TEST_F(ParentalGateTest, AReleaseTheGateNeverHeardOfFailsAtTheNextFrame) {
    open();
    rt.runFrames(1);
    stage()->pointerPress(100, 100);
    // Something takes the release before it reaches the stage.
    view()->on(MouseEvent::MOUSE_UP, [](Event& e) { e.stopPropagation(); });
    stage()->pointerRelease(100, 100);
    EXPECT_EQ(failures, 0);
    rt.runFrames(1);
    EXPECT_EQ(failures, 1);
    runUntil(rt.now() + 3000);
    EXPECT_TRUE(successes.empty());
}

TEST_F(ParentalGateTest, APressAnywhereCountsAndNothingBeneathReacts) {
    auto beneath = std::make_shared<Sprite>();
    beneath->graphics().beginFill(0xFF0000);
    beneath->graphics().drawRect(0, 0, 1024, 768);
    bool heard = false;
    beneath->on(MouseEvent::MOUSE_DOWN, [&](Event&) { heard = true; });
    // Added before the gate is shown, so the gate's view lies above it and takes the press.
    stage()->addChild(beneath);
    open();
    rt.runFrames(1);
    stage()->pointerPress(5, 5); // on the dimmed background, outside the panel
    EXPECT_FALSE(heard);
    runUntil(rt.now() + 2100);
    EXPECT_EQ(successes.size(), 1u);
    EXPECT_EQ(stage()->pointerTarget(5, 5), std::static_pointer_cast<DisplayObject>(beneath)) << "gone once closed";
}

// The first press alone would succeed at 2000 ms, which is 500 ms after the second one. Nothing
// may come by 1900 ms after the second press, and one success must have come by 2100 ms.
TEST_F(ParentalGateTest, AFurtherPressRestartsTheCount) {
    open();
    rt.runFrames(1);
    stage()->pointerPress(100, 100);
    runUntil(rt.now() + 1500);
    double again = rt.now();
    stage()->pointerPress(100, 100);
    runUntil(again + 1900);
    EXPECT_TRUE(successes.empty());
    runUntil(again + 2100);
    EXPECT_EQ(successes.size(), 1u);
}

// The failure callback may be left out of show(); an early release then has nothing to call but
// must still close the gate.
TEST_F(ParentalGateTest, WithoutAFailureCallbackAnEarlyReleaseOnlyCloses) {
    gate->show([this] { successes.push_back(rt.now()); });
    rt.runFrames(1);
    stage()->pointerPress(100, 100);
    stage()->pointerRelease(100, 100);
    EXPECT_FALSE(gate->shown());
    EXPECT_TRUE(successes.empty());
}

// Even a duration of 0 is judged on a frame, so the press itself does not call back.
TEST_F(ParentalGateTest, DurationZeroSucceedsOnTheFirstFrameAfterAPress) {
    gate->params()->setDuration(0);
    open();
    rt.runFrames(1);
    stage()->pointerPress(100, 100);
    EXPECT_TRUE(successes.empty());
    rt.runFrames(1);
    EXPECT_EQ(successes.size(), 1u);
}

TEST_F(ParentalGateTest, DisabledOnAndroidSucceedsInsideShow) {
    useProfile("android-phone");
    gate->params()->setEnabledOnAndroid(false);
    open();
    // The callback has run before show() returned: no frame passed and no view was made.
    EXPECT_EQ(successes.size(), 1u);
    EXPECT_FALSE(gate->view());
    useProfile("ios-tablet");
    // The setting is still off, but the profile is now iOS, so the gate shows as usual.
    open();
    EXPECT_TRUE(gate->shown()) << "only Android skips the gate";
}

TEST_F(ParentalGateTest, AShowingOverAShowingDropsTheEarlierCallbacks) {
    int first = 0;
    gate->show([&] { ++first; }, [&] { ++first; });
    rt.runFrames(1);
    open();
    rt.runFrames(1);
    stage()->pointerPress(100, 100);
    stage()->pointerRelease(100, 100);
    // Neither the success nor the failure of the replaced showing may be called, and both would
    // raise this count.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(failures, 1);
}

TEST_F(ParentalGateTest, DisposingWhileShownHidesAndStopsListening) {
    open();
    rt.runFrames(1);
    stage()->pointerPress(100, 100);
    // Held here because the test still needs the view after the gate has been disposed.
    auto shownView = view();
    gate->dispose();
    EXPECT_FALSE(shownView->stage());
    // These are the stage events that a shown gate could react to; one left behind would call into
    // a disposed gate.
    for (const char* type : {Event::ENTER_FRAME, MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, Event::DEACTIVATE,
                             Event::MOUSE_LEAVE})
        EXPECT_FALSE(stage()->hasEventListener(type)) << type;
    stage()->pointerRelease(100, 100);
    runUntil(rt.now() + 3000);
    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(successes.empty());
    EXPECT_THROW(open(), std::logic_error) << "a disposed gate needs init again";
}

TEST_F(ParentalGateTest, AGateDroppedWhileShownLeavesNoListener) {
    open();
    rt.runFrames(1);
    stage()->pointerPress(100, 100);
    gate.reset();
    EXPECT_FALSE(stage()->hasEventListener(Event::ENTER_FRAME));
    EXPECT_FALSE(stage()->hasEventListener(MouseEvent::MOUSE_UP));
    // Frames after the gate is gone show that nothing still calls into it.
    rt.runFrames(2);
}
