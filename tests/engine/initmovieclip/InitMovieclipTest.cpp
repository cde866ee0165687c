/*
 * Checks clips armed as buttons: which state frame shows and which handler runs as the pointer
 * arrives, presses, releases and leaves. Most tests build a clip at (100, 100) that covers 100 by
 * 100 on the stage, arm it, then read both its frame label and the shared `calls` log. By default
 * "E1" is the rest frame, "E2" the roll-over and "E3" the pressed one, and the press counts at the
 * release. State kept in the clip's attachments outlives one arming, so several tests set it
 * beforehand or arm twice to see what is kept and what is reset.
 */
#include "engine/initmovieclip/InitMovieclip.h"

#include "engine/initmovieclip/InitMovieclipToggle.h"
#include "engine/initmovieclip/InteractiveTestSupport.h"

using engine::InitMovieclip;
using platform::MovieClipPtr;
using platform::Record;
using platform::Value;

namespace {

class Buttons : public interactivetest::InteractiveTest {
protected:
    // Arms `c` with the three logging handlers and the extra options.
    void arm(const MovieClipPtr& c, Record extra = {}) {
        // The handlers travel in the options record here, and the module puts them to use from
        // there.
        Record options{{"mc", Value(c)},
                       {"onPress", logger("press", c)},
                       {"onRollOver", logger("over", c)},
                       {"onRollOut", logger("out", c)}};
        for (const auto& [k, v] : extra.items()) options.set(k, v);
        InitMovieclip::InitMc(options);
    }
};

TEST_F(Buttons, RestOverAndPressedStatesFollowThePointerAndPressOnRelease) {
    auto c = clip();
    arm(c);
    EXPECT_EQ(c->currentFrameLabel(), "E1");
    EXPECT_FALSE(c->isPlaying());
    EXPECT_EQ(on(c).clickMode, "onRelease");
    EXPECT_TRUE(c->buttonMode());

    moveTo(150, 150);
    EXPECT_EQ(c->currentFrameLabel(), "E2");
    EXPECT_TRUE(stage()->wantsHandCursor());
    press(150, 150);
    // Under the default mode a pointer down changes nothing: the roll-over frame stays and no
    // press is logged until the release.
    EXPECT_EQ(c->currentFrameLabel(), "E2");
    EXPECT_EQ(takeCalls(), "over");
    release(150, 150);
    EXPECT_EQ(c->currentFrameLabel(), "E3");
    EXPECT_EQ(takeCalls(), "press");
    moveTo(400, 400);
    EXPECT_EQ(c->currentFrameLabel(), "E1");
    EXPECT_EQ(takeCalls(), "out");
    // The three are the roll-over, the press and the roll-out; showing the rest frame while arming
    // adds none.
    EXPECT_EQ(device->refreshes, 3); // each state change is drawn at once

    // Pressed on the button and released away from it: no click.
    moveTo(150, 150);
    press(150, 150);
    // The release alone, with no move before it, is enough to roll the button out.
    release(400, 400);
    EXPECT_EQ(takeCalls(), "over, out");
    EXPECT_EQ(c->currentFrameLabel(), "E1");
}

// Only "onDown" reports the press at pointer down; an unknown text or no mode at all waits for the
// release, as "onRelease" does.
TEST_F(Buttons, TheClickModeSaysWhetherThePressComesOnPointerDownOrOnClick) {
    struct Case {
        Value mode;
        const char* afterDown;
        const char* afterUp;
    };
    const Case cases[] = {{"onDown", "press", ""}, {"onRelease", "", "press"}, {"other", "", "press"}, {{}, "", "press"}};
    for (const auto& k : cases) {
        auto c = clip();
        // An absent mode leaves the key out of the record altogether, which tests the default.
        arm(c, k.mode.isAbsent() ? Record{} : Record{{"clickMode", k.mode}});
        moveTo(150, 150);
        // Drops the "over" that the move has just logged, so that the two checks below see the
        // press alone.
        calls.clear();
        press(150, 150);
        EXPECT_EQ(takeCalls(), k.afterDown) << k.mode.toText();
        release(150, 150);
        EXPECT_EQ(takeCalls(), k.afterUp) << k.mode.toText();
        EXPECT_EQ(c->currentFrameLabel(), "E3");
        moveTo(400, 400);
        // The next round puts its clip at the same place, so this one must go or the two would
        // overlap under the pointer.
        stage()->removeChild(c);
    }
}

// With a "BTN" child, only its 40 by 40 square, from (100, 100) to (140, 140) on the stage, reacts
// to the pointer.
TEST_F(Buttons, TheHitZoneBtnIsInvisibleButCatchesThePointerAndTheRestOfTheClipDoesNot) {
    auto c = clip({"E1", "E2", "E3"}, true);
    arm(c);
    auto btn = c->getChildByName("BTN");
    // Zero alpha hides the zone without taking it out of hit testing, unlike making it not
    // visible.
    EXPECT_EQ(btn->alpha(), 0);

    moveTo(180, 180); // the clip's own drawing, outside "BTN"
    clickAt(180, 180);
    EXPECT_EQ(takeCalls(), "");
    EXPECT_EQ(c->currentFrameLabel(), "E1");

    moveTo(120, 120);
    EXPECT_TRUE(stage()->wantsHandCursor());
    clickAt(120, 120);
    EXPECT_EQ(takeCalls(), "over, press");
    EXPECT_EQ(c->currentFrameLabel(), "E3");
}

TEST_F(Buttons, PreventRollGivenAsAnyValueKeepsTheStateAndTheHandlersStillRun) {
    struct Case {
        Value preventRoll;
        bool statesChange;
    };
    // What matters is that a value is given, not what it says: even false and 0 freeze the states,
    // and only null counts as not given.
    const Case cases[] = {{false, false}, {0, false}, {"yes", false}, {Value::null(), true}};
    for (const auto& k : cases) {
        auto c = clip();
        arm(c, {{"preventRoll", k.preventRoll}});
        moveTo(150, 150);
        EXPECT_EQ(c->currentFrameLabel(), k.statesChange ? "E2" : "E1") << k.preventRoll.toText();
        clickAt(150, 150);
        EXPECT_EQ(c->currentFrameLabel(), k.statesChange ? "E3" : "E1") << k.preventRoll.toText();
        // The same calls are expected in each case, since the option holds back the frames and not
        // the handlers.
        EXPECT_EQ(takeCalls(), "over, press");
        moveTo(400, 400);
        calls.clear();
        stage()->removeChild(c);
    }
}

TEST_F(Buttons, TheEnabledFlagGuardsTheFrameChangeAndTheHandlers) {
    auto c = clip();
    arm(c);
    // The module's press handler disables its clip, which then stays dead.
    on(c).onPress = [this](const Record& r) {
        calls.push_back("press");
        // The handler gets its clip from the record, as a module does, and disables it in the
        // middle of the reaction.
        r.get("mc").objectAs<platform::MovieClip>()->setEnabled(false);
    };
    moveTo(150, 150);
    clickAt(150, 150);
    EXPECT_EQ(takeCalls(), "over, press");
    EXPECT_FALSE(c->enabled());
    moveTo(400, 400); // no "E1", no handler
    EXPECT_EQ(c->currentFrameLabel(), "E3");
    moveTo(150, 150);
    clickAt(150, 150);
    EXPECT_EQ(takeCalls(), "");

    // Setting the flag back is enough for the clip to react again without a new arming, so the
    // listeners stayed in place while it was disabled.
    c->setEnabled(true);
    moveTo(400, 400);
    EXPECT_EQ(c->currentFrameLabel(), "E1");
    EXPECT_EQ(takeCalls(), "out");

    // `desactive` and `active`, installed on the clip.
    on(c).desactive();
    EXPECT_FALSE(c->enabled());
    EXPECT_FALSE(c->buttonMode());
    moveTo(150, 150);
    EXPECT_EQ(takeCalls(), "");
    EXPECT_FALSE(stage()->wantsHandCursor());
    // The pointer has to leave before `active`, so that the next move is a fresh arrival and gives
    // an "over".
    moveTo(400, 400);
    on(c).active();
    moveTo(150, 150);
    EXPECT_EQ(takeCalls(), "over");
    EXPECT_TRUE(stage()->wantsHandCursor());
}

TEST_F(Buttons, DefaultStatesAreWrittenOnlyWhenAbsent) {
    auto noE3 = clip({"E1", "E2"});
    arm(noE3);
    // Without an "E3" label the pressed state falls back to "E2", so a click leaves the look of
    // the roll-over.
    EXPECT_EQ(on(noE3).pressFrame, "E2");
    moveTo(150, 150);
    clickAt(150, 150);
    EXPECT_EQ(noE3->currentFrameLabel(), "E2");
    moveTo(400, 400);
    stage()->removeChild(noE3);

    // A roll-over frame given before arming survives it, and a second arming.
    auto c = clip();
    on(c).rollOverFrame = "E1";
    arm(c, {{"clickMode", "onDown"}});
    // This record gives no click mode, so the "onDown" of the first arming is lost, while the
    // frames already chosen are kept and only `pressFrame` changes.
    arm(c, {{"pressFrame", "E4"}});
    EXPECT_EQ(on(c).rollOverFrame, "E1");
    EXPECT_EQ(on(c).rollOutFrame, "E1");
    EXPECT_EQ(on(c).pressFrame, "E4");
    EXPECT_EQ(on(c).clickMode, "onRelease"); // back to the default unless given
    calls.clear();
    moveTo(150, 150);
    EXPECT_EQ(c->currentFrameLabel(), "E1");
    press(150, 150);
    // A leftover "onDown" would add a "press" here, and doubled listeners a second "over".
    EXPECT_EQ(takeCalls(), "over"); // armed twice, reacts once
    release(150, 150);
    EXPECT_EQ(takeCalls(), "press");
    EXPECT_EQ(c->currentFrameLabel(), "E4");
}

TEST_F(Buttons, KillEndsThePointerReactionsAndKeepsTheAttachments) {
    auto c = clip({"E1", "E2", "E3"}, true);
    arm(c);
    on(c).kill();
    moveTo(120, 120);
    clickAt(120, 120);
    EXPECT_EQ(takeCalls(), "");
    EXPECT_FALSE(stage()->wantsHandCursor());
    // Only the listening ends: the chosen frames and the enabled flag are left as they were, so
    // the clip can be armed again.
    EXPECT_EQ(on(c).pressFrame, "E3");
    EXPECT_TRUE(c->enabled());
    moveTo(400, 400);
    arm(c);
    moveTo(120, 120);
    EXPECT_EQ(takeCalls(), "over");
}

// None of the default state labels exist on this clip, so neither arming nor the pointer moves it
// off "idle".
TEST_F(Buttons, AClipWithoutStateLabelsKeepsItsLookAndItsHandlersRun) {
    auto c = clip({"start", "idle", "end"});
    c->gotoAndStop("idle");
    arm(c);
    moveTo(150, 150);
    clickAt(150, 150);
    moveTo(400, 400);
    EXPECT_EQ(c->currentFrameLabel(), "idle");
    EXPECT_EQ(takeCalls(), "over, press, out");
}

TEST_F(Buttons, AMissingClipOrAClipWithoutTimelineIsRefusedAndNothingIsWritten) {
    InitMovieclip::InitMc(Record{});
    // A sprite that is not a movie clip is refused with the same trace as an empty record.
    InitMovieclip::InitMc(Record{{"mc", Value(coretest::rectSprite(0, 0, 10, 10))}});
    EXPECT_EQ(traces.lines(), (std::vector<std::string>{"/!ERREUR ! CLIP INEXISTANT", "/!ERREUR ! CLIP INEXISTANT"}));
    traces.clear();

    // It has labels and frames of its own but no engine timeline bound to it, which is what the
    // module asks for.
    auto bare = coretest::Timeline(3).label("E1", 1).clip();
    stage()->addChild(bare);
    InitMovieclip::InitMc(Record{{"mc", Value(bare)}, {"pNum", 3}});
    EXPECT_TRUE(traces.contains("/!ERREUR ! CE CLIP DE POSSEDE PAS DE timeline, CREER UNE INSTANCE timeline POUR CE "
                                "CLIP AVANT DE L4INITIALISER AVEC InitMc"));
    // `find` can answer null, whereas `on` dereferences what it gets and so cannot show that
    // nothing was attached.
    EXPECT_EQ(engine::ClipAttachments::find(*bare), nullptr);
    EXPECT_FALSE(bare->buttonMode());
}

// Unlike `InitMc`, the toggle overwrites a roll-over frame set beforehand: "E4" becomes "E2"
// again.
TEST_F(Buttons, TheToggleResetsItsStatesAndLeavesTheClipEnabledAfterEveryReaction) {
    auto c = clip();
    on(c).rollOverFrame = "E4";
    // Attached before arming and left out of the record, so the press test also shows that an
    // existing handler is kept.
    on(c).onPress = [this](const Record& r) {
        calls.push_back("press");
        r.get("mc").objectAs<platform::MovieClip>()->setEnabled(false);
    };
    engine::InitMovieclipToggle(Record{{"mc", Value(c)}, {"onRollOver", logger("over", c)}}, registry);
    EXPECT_EQ(on(c).rollOverFrame, "E2");
    EXPECT_EQ(c->currentFrameLabel(), "E1");
    moveTo(150, 150);
    EXPECT_EQ(c->currentFrameLabel(), "E2");
    press(150, 150);
    EXPECT_EQ(takeCalls(), "over"); // no press on pointer down
    release(150, 150);
    EXPECT_EQ(takeCalls(), "press");
    EXPECT_EQ(c->currentFrameLabel(), "E3");
    // The handler has disabled the clip during the press, yet the toggle leaves it enabled once
    // the reaction is over.
    EXPECT_TRUE(c->enabled());
    // Its `goFrameAndPlay` plays on from the label.
    on(c).goFrameAndPlay("E2");
    EXPECT_TRUE(c->isPlaying());
    EXPECT_EQ(c->currentFrameLabel(), "E2");
}

} // namespace
