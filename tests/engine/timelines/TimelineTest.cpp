/*
 * Exercises one Timeline per clip: its go-to, play-until, loop and lookup operations, and what
 * each leaves in the shared registry of stopped clips. The fixture puts a labelled 20-frame clip
 * on the stage, and the tests start an operation, run frames and read the clip's position, its
 * playing state and the callback counts. Watchers notice a stop as frames pass, so a callback
 * arrives during a later frame and never inside the call that asked for it. Starting another
 * operation or calling kilListeners can take a watcher away before it fires.
 */
#include "TimelineTestSupport.h"
#include "engine/timelines/ClipAttachments.h"

#include <functional>

using engine::ClipAttachments;
using engine::PlayUntilOptions;
using engine::Timeline;
using timelinetest::TimelineFixture;

namespace {

// The registry is read twice per row: registeredAtCall straight after the operation,
// registeredLater once 30 frames have run. The two differ when the clip first plays and is stopped
// by a watcher.
struct RegistryCase {
    const char* operation;
    bool registeredBefore;
    std::function<void(Timeline&)> run;
    bool registeredAtCall;
    bool registeredLater;
};

// An empty play makes the operation a jump to stop; with both set, the clip plays from one to the
// other.
PlayUntilOptions until(std::optional<platform::FrameRef> play, std::optional<platform::FrameRef> stop) {
    PlayUntilOptions p;
    p.labelPlay = std::move(play);
    p.labelStop = std::move(stop);
    return p;
}

} // namespace

TEST_F(TimelineFixture, EachOperationLeavesTheRegistryAsItsTableSays) {
    const std::vector<RegistryCase> cases = {
        {"Stop", false, [](Timeline& t) { t.Stop(); }, true, true},
        {"Play", true, [](Timeline& t) { t.Play(); }, false, false},
        {"GotoAndPlay", true, [](Timeline& t) { t.GotoAndPlay("E2"); }, false, false},
        {"GotoAndPlayFrame1", true, [](Timeline& t) { t.GotoAndPlayFrame1(); }, false, false},
        {"GotoAndPlayLoop", true, [](Timeline& t) { t.GotoAndPlayLoop("E2"); }, false, false},
        {"GotoAndStop, not registered", false, [](Timeline& t) { t.GotoAndStop("E3"); }, false, false},
        {"GotoAndStop, registered", true, [](Timeline& t) { t.GotoAndStop("E3"); }, true, true},
        {"GotoAndPlayUntilTheEnd", true, [](Timeline& t) { t.GotoAndPlayUntilTheEnd("E3"); }, false, true},
        {"GotoAndPlayUntil with labelPlay", true, [](Timeline& t) { t.GotoAndPlayUntil(until("E2", "E3")); }, false,
         true},
        {"GotoAndPlayUntil without labelPlay", false,
         [](Timeline& t) { t.GotoAndPlayUntil(until(std::nullopt, "E3")); }, true, true},
        {"destroy", true, [](Timeline& t) { t.destroy(); }, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        // Replaces the fixture's clip, which registered() reads, so no row inherits the position,
        // watchers or registry entry of the row before.
        clip = makeClip();
        rt.stage()->addChild(clip);
        frames(1);
        auto timeline = Timeline::create(clip, manager);
        if (c.registeredBefore) manager->addMovie(clip);
        c.run(*timeline);
        EXPECT_EQ(registered(), c.registeredAtCall);
        // Longer than the whole clip, so the rows that stop later have time to do so: from E3 at
        // 8, the end at 20 is 12 frames away.
        frames(30);
        EXPECT_EQ(registered(), c.registeredLater);
        // Ends what is still watching, such as the loop row's watcher, before the clip leaves the
        // stage.
        timeline->kilListeners();
        rt.stage()->removeChild(clip);
    }
}

TEST_F(TimelineFixture, PlaysFromE3AndGoesToE1AtTheFrameBeforeE4) {
    auto timeline = Timeline::create(clip, manager);
    std::vector<int> seen;
    int calls = 0;
    PlayUntilOptions p;
    p.labelPlay = "E3";
    // The stop is one frame before E4 at 12, so the watcher acts at 11, and afterLabelStop then
    // names where the clip goes.
    p.beforeLabelStop = "E4";
    p.afterLabelStop = "E1";
    // When the callback runs, the clip has already moved to E1, stopped and been registered, so a
    // callback may start a new operation from a settled state.
    p.callback = [&] {
        ++calls;
        EXPECT_EQ(clip->currentFrame(), 1);
        EXPECT_FALSE(clip->isPlaying());
        EXPECT_TRUE(registered()) << "registered before the callback";
    };
    // The first frame run afterwards still shows 8, the start frame; the playhead moves on from
    // the second.
    timeline->GotoAndPlayUntil(p);
    EXPECT_FALSE(registered());
    for (int i = 0; i < 10; ++i) {
        frames(1);
        seen.push_back(clip->currentFrame());
    }
    EXPECT_EQ(calls, 1);
    // At frame 11 the watcher sends the clip to E1 before the frame is drawn.
    EXPECT_EQ(seen, (std::vector<int>{8, 9, 10, 1, 1, 1, 1, 1, 1, 1}));
}

TEST_F(TimelineFixture, AStartEqualToTheStopIsNoticedOnlyOnTheNextPass) {
    auto timeline = Timeline::create(clip, manager);
    int calls = 0;
    auto p = until("E2", "E2");
    p.callback = [&] { ++calls; };
    timeline->GotoAndPlayUntil(p);
    // Start and stop are both frame 5, and being there at the start does not count as arriving.
    // Ten frames are too few for the clip to come round to 5 again.
    frames(10);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(clip->isPlaying());
    frames(20); // frames 5 .. 20, then 1 .. 5 again
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(clip->currentFrame(), 5);
    EXPECT_FALSE(clip->isPlaying());
}

TEST_F(TimelineFixture, AJumpShowsTheStopFrameAtOnceAndCallsBackAtTheNextFrame) {
    auto timeline = Timeline::create(clip, manager);
    int calls = 0;
    auto p = until(std::nullopt, "E3");
    p.callback = [&] { ++calls; };
    timeline->GotoAndPlayUntil(p);
    // The position, the stop and the registration are all in place before any frame runs; only the
    // callback waits.
    EXPECT_EQ(clip->currentFrame(), 8);
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_TRUE(registered());
    EXPECT_EQ(calls, 0);
    frames(1);
    EXPECT_EQ(calls, 1);
    // The watcher is gone after firing once, although the clip still rests on the stop frame.
    frames(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(TimelineFixture, StopAndPlayCancelAPlayUntilButNotThePlayToTheEnd) {
    auto timeline = Timeline::create(clip, manager);
    int first = 0, second = 0, toTheEnd = 0;
    auto p = until("E2", "E4");
    p.callback = [&] { ++first; };
    timeline->GotoAndPlayUntil(p);
    frames(2);
    auto q = until("E1", "E2");
    q.callback = [&] { ++second; };
    // Runs while p's stop at 12 is still ahead. The clip now stops at 5, and p's callback must
    // never come.
    timeline->GotoAndPlayUntil(q);
    frames(25);
    EXPECT_EQ(first, 0) << "a second play-until cancels the first";
    EXPECT_EQ(second, 1);

    timeline->GotoAndPlayUntil(p);
    frames(2);
    timeline->Stop();
    // Playing on carries the clip past 12, where p's callback would fire if its watcher had
    // survived the Stop.
    timeline->Play();
    frames(25);
    EXPECT_EQ(first, 0) << "Stop cancels a play-until";

    timeline->GotoAndPlayUntilTheEnd("E3", [&] { ++toTheEnd; });
    frames(2);
    // The same Stop and Play as above, but this watcher survives them, so the callback still comes
    // at frame 20 and the clip rests there.
    timeline->Stop();
    timeline->Play();
    frames(25);
    EXPECT_EQ(toTheEnd, 1);
    EXPECT_EQ(clip->currentFrame(), 20);
}

TEST_F(TimelineFixture, ALoopReplaysTheSegmentUpToTheNextLabel) {
    auto timeline = Timeline::create(clip, manager);
    // The segment runs from E2 at 5 to the frame before E3 at 8. A lap after the first shows 5
    // twice: once in the frame that sends the clip back, and once more as the start of the new
    // lap.
    timeline->GotoAndPlayLoop("E2");
    std::vector<int> seen;
    for (int i = 0; i < 9; ++i) {
        frames(1);
        seen.push_back(clip->currentFrame());
    }
    // At frame 8 (E3) the watcher sends the clip back to E2 in the same frame.
    EXPECT_EQ(seen, (std::vector<int>{5, 6, 7, 5, 5, 6, 7, 5, 5}));
    timeline->kilListeners();
    // The clip stands at 5, so five frames take it to 10, past E3 where the loop would have sent
    // it back.
    frames(5);
    EXPECT_EQ(clip->currentFrame(), 10) << "kilListeners ends the loop";
}

TEST_F(TimelineFixture, AMissingLabelIsTracedAndMovesNothing) {
    auto timeline = Timeline::create(clip, manager);
    // Parks the clip stopped on frame 5, so any movement caused by a failed operation would show.
    timeline->GotoAndStop("E2");
    int calls = 0;
    // The clip has E3, but labels match case-sensitively, so e3 is missing.
    auto p = until(std::nullopt, "e3");
    p.callback = [&] { ++calls; };
    EXPECT_NO_THROW(timeline->GotoAndPlayUntil(p));
    EXPECT_TRUE(traces.contains("le clip BT n'a pas de label e3"));
    EXPECT_EQ(clip->currentFrame(), 5);
    EXPECT_NO_THROW(timeline->GotoAndStop("NOPE"));
    EXPECT_NO_THROW(timeline->GotoAndPlay("NOPE"));
    EXPECT_EQ(clip->currentFrame(), 5);
    EXPECT_FALSE(clip->isPlaying()) << "a go-to to a missing label does nothing";
    timeline->GotoAndPlayLoop("NOPE");
    EXPECT_TRUE(traces.contains("ALERT !!! le label NOPE n'existe pas dans le clip BT"));
    // Enough frames for a full pass, showing that the failed request left no watcher that could
    // call back.
    frames(30);
    EXPECT_EQ(calls, 0);
}

TEST_F(TimelineFixture, LabelLookups) {
    EXPECT_TRUE(Timeline::hasLabel(clip, "E1"));
    EXPECT_FALSE(Timeline::hasLabel(clip, "e1"));
    EXPECT_EQ(Timeline::getFrameLabelByName(clip, "E4")->frame, 12);
    EXPECT_EQ(Timeline::getFrameLabel(clip, 8)->name, "E3");
    EXPECT_FALSE(Timeline::getFrameLabel(clip, 9).has_value());
    EXPECT_EQ(Timeline::turnLabelIntoFrame(clip, "END"), 20);
    EXPECT_EQ(Timeline::turnLabelIntoFrame(clip, "NONE"), -1);
    EXPECT_EQ(Timeline::getPosFrameLabelByName(clip, "E3"), 2);
    // Positions count from 0, and a miss returns the number of labels, one past the last. On a
    // clip without labels that is 0, the same value as a first label's position, so a caller has
    // to compare the result with the label count.
    EXPECT_EQ(Timeline::getPosFrameLabelByName(clip, "NONE"), 5);
    auto bare = platform::MovieClip::create(timelinetest::clipDef(3));
    EXPECT_EQ(Timeline::getPosFrameLabelByName(bare, "E1"), 0);
}

TEST_F(TimelineFixture, DestroyClearsTheAttachmentOnlyWhileItIsItsOwn) {
    auto first = Timeline::create(clip, manager);
    // The newer timeline takes over the clip's attachment, but the older one keeps working on the
    // clip.
    auto second = Timeline::create(clip, manager);
    EXPECT_EQ(ClipAttachments::of(*clip)->timeline, second);
    first->GotoAndStop("E3");
    EXPECT_EQ(clip->currentFrame(), 8) << "the older timeline still drives the clip";
    // destroy clears the attachment only if it points to the timeline being destroyed, so the
    // newer one stays reachable.
    first->destroy();
    EXPECT_EQ(ClipAttachments::of(*clip)->timeline, second);
    second->destroy();
    EXPECT_EQ(ClipAttachments::of(*clip)->timeline, nullptr);
}

TEST_F(TimelineFixture, KilListenersRemovesOnlyTheRecordedWatchers) {
    auto child = platform::MovieClip::create(timelinetest::clipDef(10, {{"C", 4}}));
    child->setName("child");
    clip->addChild(child);
    auto onChild = Timeline::create(child, manager);
    int childCalls = 0;
    // Set to play the child from C at 4 to frame 8, a stop that the 40 frames below would reach if
    // its watcher remained.
    auto c = until("C", 8);
    c.callback = [&] { ++childCalls; };
    onChild->GotoAndPlayUntil(c);

    auto timeline = Timeline::create(clip, manager);
    int toTheEnd = 0, until12 = 0;
    // Its watcher loses its record when the next operation on this timeline starts, yet it keeps
    // watching the clip.
    timeline->GotoAndPlayUntilTheEnd(1, [&] { ++toTheEnd; });
    // A later operation records its own watcher: the first one is no longer recorded.
    auto p = until(std::nullopt, 12);
    p.callback = [&] { ++until12; };
    timeline->GotoAndPlayUntil(p);
    // Removes the recorded stop watcher of the clip, and the child's.
    timeline->kilListeners();
    EXPECT_TRUE(traces.contains("kilListeners BT"));
    EXPECT_TRUE(traces.contains("kilListeners BT.child"));
    timeline->Play();
    frames(40); // 12 to 20, then from frame 1 to 20 again
    EXPECT_EQ(until12, 0);
    EXPECT_EQ(toTheEnd, 1) << "the play to the end was no longer recorded, so it stayed";
    EXPECT_EQ(childCalls, 0);
}

// The id lies between the exact prefix texte_ and the first $, or the end: texte_A$B$C gives A. An
// empty result can mean a missing prefix, as with the capital T, or a placeholder with no id.
TEST(TimelineLegends, TextIdOfAPlaceholder) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"texte_T04", "T04"},      {"texte_T04$ST_LEG", "T04"}, {"texte_A$B$C", "A"},
        {"texte_", ""},            {"texte_$ST", ""},           {"Texte_T04", ""},
    };
    for (const auto& [name, id] : cases) EXPECT_EQ(Timeline::legendTextId(name), id) << name;
}
