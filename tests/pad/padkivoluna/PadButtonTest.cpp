/*
 * Wraps a clip of five labelled frames in a PadButton and checks the frame shown, the state stored
 * and the events reported. Pointer moves and presses on the stage reach the clip, the button picks
 * a frame and calls its handlers, and these write one line each into calls; take returns the lines
 * and empties the log, so each check sees only what is new. The later tests cover lifetime: a clip
 * wrapped twice, a wrapper destroyed, and a clip that is gone while its wrapper remains.
 */
#include "pad/padkivoluna/PadButton.h"

#include "support/TestRuntime.h"
#include "platform/core/CoreTestSupport.h"
#include "platform/core/runtime/Trace.h"

#include <gtest/gtest.h>

namespace {

using pad::padkivoluna::ButtonInitParams;
using pad::padkivoluna::PadButton;

class PadButtons : public ::testing::Test {
protected:
    TestRuntime rt{{FIXTURES_DIR, 800, 600, 12}};
    platform::TraceCapture traces;
    std::vector<std::string> calls;

    // A 100 by 100 clip at (100, 100) with the five state frames and a
    // child that would take the pointer on its own.
    platform::MovieClipPtr clip() {
        coretest::Timeline t(5);
        const char* labels[] = {"E0", "E1", "E2", "E3", "E4"};
        for (int i = 0; i < 5; ++i) t.label(labels[i], i + 1);
        t.place("inner", 1, 5, [] { return coretest::rectSprite(0, 0, 50, 50); });
        auto c = t.clip();
        c->graphics().beginFill(0x888888);
        // The filled square is the hit area, covering 100 to 200 on the stage both ways: (150,
        // 150) is on the button and (500, 500) is off it.
        c->graphics().drawRect(0, 0, 100, 100);
        c->graphics().endFill();
        c->setX(100);
        c->setY(100);
        rt.stage()->addChild(c);
        return c;
    }
    ButtonInitParams params(const std::string& who) {
        ButtonInitParams p;
        p.toolType = "BT_TEST";
        p.data = platform::Value(7);
        // Makes one handler per kind of event. The handlers outlive this function, so they copy
        // who and what; only the fixture is held by pointer. A click on button b is logged as "b
        // click select BT_TEST 7".
        auto log = [this, who](const char* what) {
            return [this, who, what](const engine::GenericEvent& e) {
                calls.push_back(who + " " + what + " " + e.type() + " " + e.toolType() + " " + e.data().toText());
            };
        };
        p.onClick = log("click");
        p.onRollOver = log("over");
        p.onRollOut = log("out");
        return p;
    }
    std::string take() {
        std::string out;
        for (const auto& c : calls) out += (out.empty() ? "" : ", ") + c;
        calls.clear();
        return out;
    }
};

TEST_F(PadButtons, StatesFollowThePointerAsTheTableSays) {
    // The state the owner set, then what the pointer entering and leaving shows.
    struct Case {
        const char* state;
        const char* over;
        const char* out;
    };
    // E1 and E3 are rest states, each with a hover frame of its own, E2 and E4. E0 has none and
    // stays put.
    const Case cases[] = {{"E0", "E0", "E0"}, {"E1", "E2", "E1"}, {"E3", "E4", "E3"}};
    for (const auto& k : cases) {
        auto c = clip();
        auto b = PadButton::create(c, params("b"));
        b->setState(k.state);
        EXPECT_EQ(c->currentFrameLabel(), k.state);
        EXPECT_FALSE(c->isPlaying());
        rt.stage()->pointerMove(150, 150);
        EXPECT_EQ(c->currentFrameLabel(), k.over) << k.state;
        rt.stage()->pointerMove(500, 500);
        EXPECT_EQ(c->currentFrameLabel(), k.out) << k.state;
        // The same two events are expected in all three cases, so E0 reports the pointer although
        // its frame does not move.
        EXPECT_EQ(take(), "b over select BT_TEST 7, b out select BT_TEST 7");
        EXPECT_EQ(b->state(), k.state); // "E2" and "E4" are shown, never stored
        // The next case puts its clip in the same place, so this one has to go first. The pointer
        // is already outside, which makes the next move a fresh entry.
        rt.stage()->removeChild(c);
    }
}

TEST_F(PadButtons, AClickReportsWithoutChangingTheFrameAndTheClipTakesThePointerAsAWhole) {
    auto c = clip();
    auto b = PadButton::create(c, params("b"));
    EXPECT_EQ(b->state(), "E1");
    // The stored state is E1 while the clip still shows frame 1, labelled E0; the two agree only
    // once setState or a rollover moves the clip.
    EXPECT_EQ(c->currentFrame(), 1); // no frame change until setState
    EXPECT_TRUE(c->buttonMode());
    EXPECT_FALSE(c->mouseChildren());
    rt.stage()->pointerMove(120, 120); // over the inner child: the clip hears it
    rt.stage()->pointerPress(120, 120);
    rt.stage()->pointerRelease(120, 120);
    EXPECT_EQ(c->currentFrameLabel(), "E2");
    EXPECT_EQ(take(), "b over select BT_TEST 7, b click select BT_TEST 7");
    EXPECT_TRUE(traces.contains("PadButton"));
}

TEST_F(PadButtons, AReplayedRollOverMovesTheFrameOnlyFromRestStatesButAlwaysReports) {
    auto c = clip();
    auto b = PadButton::create(c, params("b"));
    b->setState("E0");
    // Called directly, without moving the pointer, so only the stored state decides the frame.
    b->onRollOver();
    EXPECT_EQ(c->currentFrameLabel(), "E0");
    b->setState("E3");
    b->onRollOver();
    EXPECT_EQ(c->currentFrameLabel(), "E4");
    EXPECT_EQ(take(), "b over select BT_TEST 7, b over select BT_TEST 7");
}

TEST_F(PadButtons, ADisabledButtonReportsNothingButSetStateStillMovesIt) {
    auto c = clip();
    auto b = PadButton::create(c, params("b"));
    b->setEnabled(false);
    EXPECT_FALSE(c->enabled());
    EXPECT_FALSE(c->mouseEnabled());
    rt.stage()->pointerMove(150, 150);
    rt.stage()->pointerPress(150, 150);
    rt.stage()->pointerRelease(150, 150);
    EXPECT_EQ(take(), "");
    // Disabling cuts off pointer input only; the owner can still change what the button shows.
    b->setState("E3");
    EXPECT_EQ(c->currentFrameLabel(), "E3");
}

TEST_F(PadButtons, OnlyTheNewestWrapperOfAClipReactsAndAnOldOnesDestroyLeavesItAlone) {
    auto c = clip();
    auto first = PadButton::create(c, params("first"));
    auto second = PadButton::create(c, params("second"));
    // Destroyed after the second wrapper took over the clip, so it must not remove the handlers
    // that now belong to the second.
    first->destroy();
    rt.stage()->pointerMove(150, 150);
    EXPECT_EQ(take(), "second over select BT_TEST 7");
    second->destroy();
    // The pointer has to leave first, or coming back to the same point would be no rollover and
    // the empty log would prove nothing.
    rt.stage()->pointerMove(500, 500);
    rt.stage()->pointerMove(150, 150);
    EXPECT_EQ(take(), "");
}

TEST_F(PadButtons, AWrapperNeverKeepsItsClipAlive) {
    auto c = clip();
    auto b = PadButton::create(c, params("b"));
    std::weak_ptr<platform::MovieClip> weak = c;
    rt.stage()->removeChild(c);
    c.reset();
    // The stage's reference and the local one were the only owners left to drop, so a strong
    // reference inside the wrapper would keep the clip alive here.
    EXPECT_TRUE(weak.expired());
    b->setState("E3"); // on a clip that is gone: nothing happens
    b->onRollOver();
    b->destroy();
}

TEST_F(PadButtons, TheDiscPadSendsTheClipToFrameOneWhenItWrapsIt) {
    auto c = clip();
    // Starts on frame 3 and playing, so the frame and the stop checked below both have to come
    // from the wrapping.
    c->gotoAndPlay(platform::FrameRef(3));
    // The returned wrapper is not kept: the jump to frame 1 happens inside create.
    PadButton::create(c, params("b"), true);
    EXPECT_EQ(c->currentFrame(), 1);
    EXPECT_FALSE(c->isPlaying());
}

TEST(PadButtonParams, ARecordFillsTheFieldsItNamesAndLeavesTheRestAtTheirDefaults) {
    std::vector<std::string> got;
    ButtonInitParams p(platform::Record{{"toolType", "BT_MUSIC"},
                                        {"onClick", platform::Function([&got](const platform::List& args) {
                                             // The event arrives as the first list argument, and
                                             // its text is its tool type, here "BT_MUSIC".
                                             got.push_back(args.at(0).toText());
                                             return platform::Value();
                                         })}});
    EXPECT_EQ(p.toolType, "BT_MUSIC");
    EXPECT_TRUE(p.data.isNull());
    p.onClick(engine::GenericEvent("select", "BT_MUSIC"));
    p.onRollOver(engine::GenericEvent("select", "BT_MUSIC")); // the default does nothing
    EXPECT_EQ(got, std::vector<std::string>{"BT_MUSIC"});
    ButtonInitParams none;
    EXPECT_FALSE(none.toolType);
}

} // namespace
