/*
 * Exercises a wrapper that holds one movie clip and offers arming, dragging and playback as
 * methods on it. Creating the wrapper binds a new timeline to the clip; the handlers attached to
 * the clip are then used when `activeMC` or `activeDragAndDropMC` arms it. The tests drive it
 * through the stage pointer and the virtual frames, and look at the clip, the handler log and the
 * registry for the results.
 */
#include "engine/initmovieclip/InteractiveMovie.h"

#include "engine/initmovieclip/InteractiveTestSupport.h"

using engine::InteractiveMovie;
using platform::Record;
using platform::Value;

namespace {

class Wrapper : public interactivetest::InteractiveTest {};

TEST_F(Wrapper, BindsANewTimelineAndArmsTheWrappedClipOrTheClipTheRecordNames) {
    auto c = clip();
    // `clip` has already bound a timeline, kept here to show that the wrapper replaces it.
    auto before = on(c).timeline;
    auto wrapper = std::make_shared<InteractiveMovie>(c, registry);
    EXPECT_NE(on(c).timeline, before);
    EXPECT_EQ(wrapper->mc(), c);
    EXPECT_TRUE(wrapper->hasLabel("E3"));
    EXPECT_FALSE(wrapper->hasLabel("e3"));

    // Never armed: active, desactive and kill do nothing.
    wrapper->desactive();
    wrapper->kill();
    EXPECT_TRUE(c->enabled());

    on(c).assign({{"onPress", logger("press", c)}});
    wrapper->activeMC();
    clickAt(150, 150);
    EXPECT_EQ(takeCalls(), "press");

    // A record without `mc` gets the wrapped clip written into it.
    Record options{{"clickMode", "onDown"}, {"mc", Value::null()}};
    wrapper->activeMC(options);
    EXPECT_EQ(options.get("mc").objectAs<platform::MovieClip>(), c);
    // "onDown" from the record is in force, so the press is logged before any release.
    press(150, 150);
    EXPECT_EQ(takeCalls(), "press");
    release(150, 150);

    // A record naming another clip arms that one.
    auto second = clip({"E1", "E2"}, false, nullptr, 300, 100);
    on(second).assign({{"onPress", logger("second", second)}});
    Record other{{"mc", Value(second)}};
    wrapper->activeMC(other);
    clickAt(350, 150);
    EXPECT_EQ(takeCalls(), "second");

    // Acts on the wrapped clip, even though the last record armed another one.
    wrapper->desactive();
    clickAt(150, 150);
    EXPECT_EQ(takeCalls(), "");
    wrapper->active();
    wrapper->kill();
    clickAt(150, 150);
    EXPECT_EQ(takeCalls(), "");
}

TEST_F(Wrapper, ArmsDragAndDropPiecesAndForwardsPlayback) {
    auto c = clip();
    auto wrapper = std::make_shared<InteractiveMovie>(c, registry);
    on(c).assign({{"onMouseUp", logger("up", c)}});
    wrapper->activeDragAndDropMC();
    press(150, 150);
    moveTo(200, 200);
    rt.runFrames(1);
    // The parent is the unscaled stage, so the clip's x equals the pointer's.
    EXPECT_EQ(c->x(), 200);
    release(200, 200);
    EXPECT_EQ(takeCalls(), "up");

    wrapper->GotoAndStop("E3");
    EXPECT_EQ(c->currentFrameLabel(), "E3");
    EXPECT_FALSE(c->isPlaying());
    wrapper->GotoAndPlay("E1");
    EXPECT_TRUE(c->isPlaying());
    wrapper->Stop();
    EXPECT_TRUE(registry->isStoppedMovie(c));
}

} // namespace

namespace {

// `kill` drops the waiting callback but leaves the playhead running.
TEST_F(Wrapper, KillCancelsAPlayUntilInProgressWithoutStoppingTheClip) {
    auto c = clip({"E1", "E2", "E3", "E4"});
    auto wrapper = std::make_shared<InteractiveMovie>(c, registry);
    bool calledBack = false;
    engine::PlayUntilOptions until;
    until.labelPlay = std::string("E1");
    until.labelStop = std::string("E4");
    until.callback = [&] { calledBack = true; };
    wrapper->GotoAndPlayUntil(std::move(until));
    rt.runFrames(1);
    wrapper->kill();
    // Six more frames are enough to reach "E4" on this clip of four frames, so a callback still
    // pending would have run.
    rt.runFrames(6);
    EXPECT_FALSE(calledBack);
    EXPECT_TRUE(c->isPlaying());
}

} // namespace
