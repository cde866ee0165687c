/*
 * Runs MovieClip through clips built with Timeline, which puts labels, actions, sounds and placed
 * children on frames numbered from 1, and checks the playhead, the children and what is heard.
 * Go-tos act at once and need no stage; tests that let a clip play add it to stage() and call
 * rt.runFrames(). Several record the clip from a FRAME_CONSTRUCTED handler, which runs before the
 * frame's actions, so a jump shows only in the next record.
 */
#include "CoreTestSupport.h"

#include "platform/core/runtime/Trace.h"

using namespace coretest;

namespace {
class MovieClipTest : public RuntimeTest {};
} // namespace

TEST_F(MovieClipTest, LabelQueries) {
    // Two labels on frame 5: the first is the frame's label.
    auto clip = Timeline(8).label("intro", 2).label("loop", 5).label("again", 5).label("end", 8).clip();
    EXPECT_EQ(clip->currentLabels(),
              (std::vector<FrameLabel>{{"intro", 2}, {"loop", 5}, {"again", 5}, {"end", 8}}));
    // The second label of a frame never shows in the current-label queries below, but it can still
    // be found by name.
    EXPECT_EQ(clip->frameOfLabel("again"), 5);
    EXPECT_EQ(clip->frameOfLabel("loop"), 5);
    EXPECT_EQ(clip->frameOfLabel("missing"), std::nullopt);
    // frameLabel belongs to the very frame, labelInEffect to the nearest labelled frame at or
    // before it. Frame 4 has no label of its own but is still under "intro"; frame 1 comes before
    // any label, so both are empty.
    struct Case {
        int frame;
        const char* frameLabel;
        const char* labelInEffect;
    };
    for (const auto& tc : {Case{1, "", ""}, Case{2, "intro", "intro"}, Case{4, "", "intro"},
                           Case{5, "loop", "loop"}, Case{7, "", "loop"}, Case{8, "end", "end"}}) {
        clip->gotoAndStop(tc.frame);
        EXPECT_EQ(clip->currentFrameLabel(), tc.frameLabel) << "frame " << tc.frame;
        EXPECT_EQ(clip->currentLabel(), tc.labelInEffect) << "frame " << tc.frame;
    }
}

TEST_F(MovieClipTest, AnUnknownLabelThrowsNamingItAndLeavesThePlayhead) {
    auto clip = Timeline(4).label("here", 3).clip();
    clip->gotoAndStop("here");
    // The unary plus turns each lambda into a plain function pointer. Without it the two would
    // have different types and could not share one braced list.
    for (auto go : {+[](MovieClip& c) { c.gotoAndStop("nowhere"); }, +[](MovieClip& c) { c.gotoAndPlay("nowhere"); }}) {
        try {
            go(*clip);
            ADD_FAILURE() << "no error";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find("\"nowhere\""), std::string::npos) << e.what();
        }
        EXPECT_EQ(clip->currentFrame(), 3);
        // The clip was stopped on frame 3, so this also holds gotoAndPlay() to finding its label
        // before it starts the clip; playing first and failing after would show here.
        EXPECT_FALSE(clip->isPlaying());
    }
}

TEST_F(MovieClipTest, GoToNextAndPrevious) {
    auto clip = Timeline(5).label("mid", 3).clip();
    EXPECT_EQ(clip->currentFrame(), 1);
    EXPECT_TRUE(clip->isPlaying());
    EXPECT_EQ(clip->totalFrames(), 5);
    struct Step {
        std::function<void(MovieClip&)> op;
        int frame;
        bool playing;
    };
    // Each step starts from the state the last one left, so their order matters. nextFrame() and
    // prevFrame() stop a playing clip, even where they cannot move it: prevFrame() on a playing
    // frame 1 leaves it on 1, stopped. play() does not move the playhead by itself, hence 5 and
    // playing.
    const Step steps[] = {
        {[](MovieClip& c) { c.gotoAndStop(4); }, 4, false},
        {[](MovieClip& c) { c.gotoAndPlay("mid"); }, 3, true},
        {[](MovieClip& c) { c.nextFrame(); }, 4, false},
        {[](MovieClip& c) { c.nextFrame(); }, 5, false},
        {[](MovieClip& c) { c.nextFrame(); }, 5, false}, // stays on the last frame
        {[](MovieClip& c) { c.play(); }, 5, true},
        {[](MovieClip& c) { c.prevFrame(); }, 4, false},
        {[](MovieClip& c) { c.gotoAndPlay(1); }, 1, true},
        {[](MovieClip& c) { c.prevFrame(); }, 1, false},
        {[](MovieClip& c) { c.gotoAndStop(99); }, 5, false}, // numbers are clamped
        {[](MovieClip& c) { c.gotoAndStop(0); }, 1, false},
    };
    int i = 0;
    for (const auto& s : steps) {
        s.op(*clip);
        EXPECT_EQ(clip->currentFrame(), s.frame) << "step " << i;
        EXPECT_EQ(clip->isPlaying(), s.playing) << "step " << i;
        ++i;
    }
}

TEST_F(MovieClipTest, PlayingLoopsToFrameOneAndFrameActionsSteerIt) {
    auto clip = Timeline(8)
                    .label("skip", 5)
                    .action(3, FrameAction::Kind::GotoAndPlay, 0, "skip")
                    .action(6, FrameAction::Kind::Stop)
                    .clip();
    stage()->addChild(clip);
    std::vector<int> seen;
    // The first tick reports frame 1 without advancing. After the jump from 3 the fourth tick
    // reports 5, not 6, because the jump takes the place of that tick's advance. Notifications go
    // on while the clip stands still, so the stop on 6 fills the last three entries.
    clip->on(Event::FRAME_CONSTRUCTED, [&](Event&) { seen.push_back(clip->currentFrame()); });
    rt.runFrames(7);
    // The jump written on frame 3 runs after that frame's notification; the
    // next notification reports its target.
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 5, 6, 6, 6}));
    EXPECT_FALSE(clip->isPlaying());

    auto looping = Timeline(3).clip();
    stage()->addChild(looping);
    std::vector<int> frames;
    looping->on(Event::FRAME_CONSTRUCTED, [&](Event&) { frames.push_back(looping->currentFrame()); });
    rt.runFrames(5);
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 1, 2}));
}

TEST_F(MovieClipTest, APlacedChildKeepsItsIdentityOverItsRangeAndIsMadeAnewOnReentry) {
    // Counts runs of the factory, which must happen once per entry into frames 2 to 4 and not once
    // per frame.
    int made = 0;
    auto clip = Timeline(6).place("kid", 2, 4, [&] { ++made; return std::make_shared<Sprite>(); }).clip();
    stage()->addChild(clip);
    std::vector<DisplayObjectPtr> perFrame; // kept alive so a new object cannot reuse an address
    clip->on(Event::FRAME_CONSTRUCTED, [&](Event&) { perFrame.push_back(clip->getChildByName("kid")); });
    rt.runFrames(8); // frames 1..6, 1, 2
    // Entry i is tick i + 1: 1 to 3 are frames 2 to 4, 4 is frame 5, and 6 and 7 are frames 1 and
    // 2 of the second round. The size is asserted because the lines below index up to 7.
    ASSERT_EQ(perFrame.size(), 8u);
    EXPECT_EQ(perFrame[0], nullptr);
    ASSERT_NE(perFrame[1], nullptr);
    EXPECT_EQ(perFrame[2], perFrame[1]);
    EXPECT_EQ(perFrame[3], perFrame[1]);
    EXPECT_EQ(perFrame[4], nullptr);
    EXPECT_EQ(perFrame[6], nullptr);
    ASSERT_NE(perFrame[7], nullptr);
    EXPECT_NE(perFrame[7], perFrame[1]);
    EXPECT_EQ(made, 2);
    EXPECT_EQ(perFrame[1]->parent(), nullptr); // the old one left the clip
    EXPECT_EQ(perFrame[7]->parent(), clip);
    // A go-to into the range makes it anew too; one within it keeps it.
    clip->gotoAndStop(5);
    clip->gotoAndStop(3);
    auto viaGoto = clip->getChildByName("kid");
    clip->gotoAndStop(2);
    EXPECT_EQ(clip->getChildByName("kid"), viaGoto);
    // Two were made during the ticks and one on going from 5 to 3. Frame 5 came first to drop the
    // child standing on frame 2; going from 3 to 2 stays in the range and makes none.
    EXPECT_EQ(made, 3);
}

TEST_F(MovieClipTest, ChildrenAddedByCodeSurviveFrameChangesAndStayOnTop) {
    auto make = [] { return std::make_shared<Sprite>(); };
    // The last argument is the depth. "mid" is listed last but has depth 3, so on frame 2 it must
    // be inserted between depths 1 and 5, under the child added by code, and not appended.
    auto clip = Timeline(4)
                    .place("low", 1, 4, make, {}, 1)
                    .place("high", 1, 4, make, {}, 5)
                    .place("mid", 2, 3, make, {}, 3)
                    .clip();
    auto mine = rectSprite(0, 0, 5, 5, "mine");
    clip->addChild(mine);
    auto names = [&] {
        std::string out;
        for (const auto& c : clip->children()) out += c->name() + " ";
        return out;
    };
    EXPECT_EQ(names(), "low high mine ");
    clip->gotoAndStop(2);
    EXPECT_EQ(names(), "low mid high mine ");
    clip->gotoAndStop(4);
    EXPECT_EQ(names(), "low high mine ");
    clip->gotoAndStop(1);
    // Compares the object, not just the name: going back to frame 1 must not drop or replace a
    // child that no placement knows about.
    EXPECT_EQ(clip->getChildByName("mine"), mine);
}

TEST_F(MovieClipTest, NestedClipsHaveTheirOwnPlayheads) {
    // Both placements create clips from this one definition. A playhead kept in the definition
    // instead of in each clip would make "inner" and "late" move together.
    auto inner = Timeline(4).def();
    auto outer = Timeline(3).place("inner", 1, 3, [&] { return MovieClip::create(inner); })
                     .place("late", 3, 3, [&] { return MovieClip::create(inner); })
                     .clip();
    stage()->addChild(outer);
    Log log;
    outer->on(Event::FRAME_CONSTRUCTED, [&](Event&) {
        auto in = as<MovieClip>(outer->getChildByName("inner"));
        auto late = as<MovieClip>(outer->getChildByName("late"));
        // An entry is outer frame, inner frame and, while "late" exists, its frame with p for
        // playing or s for stopped: "3:3:1p".
        log.add(std::to_string(outer->currentFrame()) + ":" + std::to_string(in->currentFrame()) +
                (late ? ":" + std::to_string(late->currentFrame()) + (late->isPlaying() ? "p" : "s") : ""));
    });
    rt.runFrames(5);
    // The outer clip loops over 3 frames while the inner one runs through 4;
    // "late" is new at outer frame 3, starts on its frame 1 and plays.
    EXPECT_EQ(log.joined(), "1:1 | 2:2 | 3:3:1p | 1:4 | 2:1");
    auto in = as<MovieClip>(outer->getChildByName("inner"));
    // Stopping the outer clip does not stop its children: in the two ticks "late" goes from 1 to 2
    // while the outer clip stays on 3. "inner" is placed on all three frames, so it must remain
    // the same object.
    outer->gotoAndStop(3);
    rt.runFrames(2);
    // Made anew by the go-to: frame 1 at the next tick, then on.
    EXPECT_EQ(as<MovieClip>(outer->getChildByName("late"))->currentFrame(), 2);
    EXPECT_EQ(outer->currentFrame(), 3);
    EXPECT_EQ(outer->getChildByName("inner"), in);
}

TEST_F(MovieClipTest, KeyFramePropertiesAndTweens) {
    // A field left unset in a key keeps its earlier value. Only this key sets y, so it is still 10
    // on frame 7, where alpha and scaleX also hold the 0.5 and 3 of the second key.
    PlacementProps start;
    start.x = 0;
    start.y = 10;
    start.alpha = 1;
    start.scaleX = 1;
    PlacementProps mid;
    mid.x = 100;
    mid.alpha = 0.5;
    mid.scaleX = 3;
    PlacementProps last;
    last.x = -20;
    last.rotation = 45;
    last.visible = false;
    // Each key is frame, properties and whether to tween to the next key. From 1 to 5 the values
    // move evenly: frame 4 is 3/4 of the way, so x is 75, alpha 1 - 0.5 * 0.75 = 0.625 and scaleX
    // 1 + 2 * 0.75 = 2.5. Key 5 does not tween, so frame 6 repeats it and x jumps to -20 on 7.
    auto clip = Timeline(8)
                    .place("kid", 1, 8, [] { return std::make_shared<Sprite>(); },
                           {{1, start, true}, {5, mid, false}, {7, last, false}})
                    .clip();
    struct Case {
        int frame;
        double x, y, alpha, scaleX, rotation;
        bool visible;
    };
    const Case cases[] = {
        {1, 0, 10, 1, 1, 0, true},      {3, 50, 10, 0.75, 2, 0, true},   {4, 75, 10, 0.625, 2.5, 0, true},
        {5, 100, 10, 0.5, 3, 0, true},  {6, 100, 10, 0.5, 3, 0, true},   {7, -20, 10, 0.5, 3, 45, false},
    };
    // Fetched once before the loop: the placement covers all eight frames, so each go-to must
    // update this object and not make another.
    auto kid = clip->getChildByName("kid");
    for (const auto& tc : cases) {
        clip->gotoAndStop(tc.frame);
        SCOPED_TRACE("frame " + std::to_string(tc.frame));
        EXPECT_DOUBLE_EQ(kid->x(), tc.x);
        EXPECT_DOUBLE_EQ(kid->y(), tc.y);
        EXPECT_DOUBLE_EQ(kid->alpha(), tc.alpha);
        EXPECT_DOUBLE_EQ(kid->scaleX(), tc.scaleX);
        EXPECT_DOUBLE_EQ(kid->rotation(), tc.rotation);
        EXPECT_EQ(kid->visible(), tc.visible);
    }
    EXPECT_EQ(clip->getChildByName("kid"), kid);
    // An untweened key is applied when it is reached; code may move the child after.
    clip->gotoAndStop(5);
    kid->setX(33);
    clip->gotoAndStop(6);
    // Frame 6 has no key and lies in no tween, so nothing writes x there and the value set by code
    // stays until key 7.
    EXPECT_DOUBLE_EQ(kid->x(), 33);
    clip->gotoAndStop(7);
    EXPECT_DOUBLE_EQ(kid->x(), -20);
}

TEST_F(MovieClipTest, AGoToInAChildsHandlerDuringAGoToLeavesTheChildrenOfItsOwnFrame) {
    // Frame 1 shows a, frame 2 b, frame 3 c; d spans 2 and 3. The clip goes
    // to 2, and a handler of a child that go-to adds or removes sends it on to 3.
    struct Case {
        const char* child;
        const char* event;
    };
    for (const auto& tc : {Case{"b", Event::ADDED}, Case{"a", Event::REMOVED}, Case{"b", Event::ADDED_TO_STAGE},
                           Case{"a", Event::REMOVED_FROM_STAGE}}) {
        SCOPED_TRACE(std::string(tc.child) + " " + tc.event);
        // The factories need the clip before it exists, so they refer to this pointer, filled in
        // after clip() returns; until then lock() gives null and the handler does nothing. Being
        // weak, it also avoids a cycle of clip, child, handler and clip.
        std::weak_ptr<MovieClip> weak;
        auto make = [&](const char* name) {
            return [&, name]() -> DisplayObjectPtr {
                auto kid = std::make_shared<Sprite>();
                if (std::string(name) == tc.child)
                    kid->on(tc.event, [&weak](Event&) {
                        // The test for frame 2 keeps the redirect to the go-to being tried. Once
                        // the clip is on 3, a further event from the same child must not send it
                        // anywhere.
                        if (auto c = weak.lock(); c && c->currentFrame() == 2) c->gotoAndStop(3);
                    });
                return kid;
            };
        };
        auto clip = Timeline(3)
                        .place("a", 1, 1, make("a"), {}, 1)
                        .place("b", 2, 2, make("b"), {}, 2)
                        .place("c", 3, 3, make("c"), {}, 3)
                        .place("d", 2, 3, make("d"), {}, 4)
                        .clip();
        weak = clip;
        stage()->addChild(clip);
        // The go-to to 3 runs inside this call. When control comes back here, the outer go-to must
        // not finish building frame 2: a leftover "b" or a missing "c" would show in the names.
        clip->gotoAndStop(2);
        EXPECT_EQ(clip->currentFrame(), 3);
        std::string names;
        for (const auto& c : clip->children()) names += c->name() + " ";
        EXPECT_EQ(names, "c d ");
        stage()->removeChild(clip);
    }
}

TEST_F(MovieClipTest, AGoToInAFrameScriptEndsIt) {
    // The go-to comes first on frame 2 and a stop after it.
    struct Case {
        FrameAction::Kind kind;
        int target;
        int frame;
        bool playing;
    };
    for (const auto& tc : {Case{FrameAction::Kind::GotoAndPlay, 2, 2, true}, // to its own frame, again each tick
                           Case{FrameAction::Kind::GotoAndPlay, 4, 4, true},
                           Case{FrameAction::Kind::GotoAndStop, 4, 4, false}}) {
        SCOPED_TRACE("to " + std::to_string(tc.target));
        auto clip = Timeline(6).action(2, tc.kind, tc.target).stopAt(2).clip();
        stage()->addChild(clip);
        // Tick 1 shows frame 1, tick 2 runs the actions of frame 2 and tick 3 shows the target, 4
        // and not 5. If the stop after the go-to still ran, the two GotoAndPlay cases would end
        // stopped.
        rt.runFrames(3);
        EXPECT_EQ(clip->currentFrame(), tc.frame);
        EXPECT_EQ(clip->isPlaying(), tc.playing);
        stage()->removeChild(clip);
    }
}

TEST_F(MovieClipTest, AFrameActionToAMissingLabelIsReportedAndTheClipGoesOn) {
    TraceCapture capture;
    auto clip = Timeline(3).action(2, FrameAction::Kind::GotoAndStop, 0, "lost").clip();
    stage()->addChild(clip);
    // The failing action must neither throw out of runFrames() nor stop the clip, which would then
    // stand on 2.
    rt.runFrames(4);
    EXPECT_TRUE(capture.contains("\"lost\""));
    EXPECT_EQ(clip->currentFrame(), 1); // 1, 2 (the action fails), 3, then round to 1
}

TEST_F(MovieClipTest, ThousandsOfPlacementsStackByDepthWhateverTheirOrderInTheFile) {
    // 8,000 placements in scrambled depths, half of them only from frame 2:
    // every frame is built in one pass, and the children stand in depth order
    // below a child that code added.
    const int n = 8000;
    Timeline t(3);
    for (int i = 0; i < n; ++i) {
        // 7919 and 8000 share no factor, so each depth from 0 to 7999 comes up exactly once, in
        // scrambled order: 0, 7919, 7838 and so on. The largest product is about 63 million, which
        // fits an int.
        const int depth = (i * 7919) % n;
        // The name carries the depth, so depthsInOrder() can read it back from the child list. Odd
        // depths begin on frame 2, even ones on frame 1.
        t.place("d" + std::to_string(depth), depth % 2 ? 2 : 1, 3, [] { return std::make_shared<Shape>(); }, {}, depth);
    }
    auto clip = t.clip();
    auto byCode = std::make_shared<Shape>();
    clip->addChild(byCode);
    auto depthsInOrder = [&] {
        std::vector<int> depths;
        for (const auto& c : clip->children())
            if (c != byCode) depths.push_back(std::stoi(c->name().substr(1)));
        return depths;
    };
    // With false this lists the 4,000 even depths of frame 1, with true all 8,000 of frame 2, both
    // rising.
    auto expected = [&](bool odd) {
        std::vector<int> d;
        for (int i = 0; i < n; ++i)
            if (i % 2 == 0 || odd) d.push_back(i);
        return d;
    };
    EXPECT_EQ(depthsInOrder(), expected(false));
    clip->gotoAndStop(2);
    EXPECT_EQ(depthsInOrder(), expected(true));
    EXPECT_EQ(clip->getChildAt(clip->numChildren() - 1), byCode);
    clip->gotoAndStop(1);
    EXPECT_EQ(depthsInOrder(), expected(false));
    // The even depths and the one child added by code: 4,001.
    EXPECT_EQ(clip->numChildren(), n / 2 + 1);
}

namespace {
// Stands for the audio layer: logs the starts and stops of a clip's sounds.
struct SoundLog : Log {
    struct Playing : TimelineSound {
        SoundLog* log;
        std::string name;
        bool stopped = false;
        bool cutShort() const override { return false; }
        // Only the first stop is logged, so a stream that is asked to stop twice still gives one
        // "stop stream" in the expected text.
        void stop() override {
            if (!stopped) log->add("stop " + name);
            stopped = true;
        }
    };
    decltype(FrameSound::start) starter(const std::string& name) {
        // The start time is rounded to whole milliseconds. At 24 frames a second frame 2 begins at
        // 41.67 and frame 3 at 83.33, logged as 42 and 83.
        return [this, name](Runtime&, const MovieClipPtr& clip, double fromMs) -> std::shared_ptr<TimelineSound> {
            add("start " + name + " @" + std::to_string(clip->currentFrame()) + " from " +
                std::to_string(std::lround(fromMs)));
            auto p = std::make_shared<Playing>();
            p->log = this;
            p->name = name;
            return p;
        };
    }
};
} // namespace

TEST_F(MovieClipTest, FrameSoundsStartWithTheFrameAndStreamsFollowThePlayhead) {
    SoundLog log;
    auto clip = Timeline(5)
                    .sound(1, 3, FrameSound::Sync::Stream, log.starter("stream"))
                    .sound(2, 2, FrameSound::Sync::Event, log.starter("event"))
                    .clip();
    // These ticks do not move the playhead either: the first step after addChild() still starts
    // the stream at frame 1.
    rt.runFrames(2);
    EXPECT_EQ(log.joined(), "") << "off display, nothing sounds";
    stage()->addChild(clip);
    struct Step {
        std::function<void()> act;
        std::string heard;
    };
    // Each step acts between ticks and then runs one. A go-to is heard on its target frame, while
    // play() from the stopped frame 1 advances first and is heard on 2. "stop event" appears in no
    // step: an event sound is started and then left alone, even when the clip stops or moves on.
    const Step steps[] = {
        {[] {}, "start stream @1 from 0"}, // on display: the frame's sounds start with its actions
        {[] {}, "start event @2 from 0"},
        {[] {}, ""},
        {[] {}, "stop stream"}, // frame 4 lies past the stream's frames
        {[] {}, ""},
        {[] {}, "start stream @1 from 0"}, // looped: its first frame again
        {[] {}, "start event @2 from 0"},
        {[&] { clip->gotoAndPlay(1); }, "stop stream | start stream @1 from 0"}, // entered again: it starts over
        {[&] { clip->stop(); }, "stop stream"},                                   // stopping the clip ends its stream
        // Playing on over its frames brings it back from the time of the frame (at 24 frames a second).
        {[&] { clip->play(); }, "start event @2 from 0 | start stream @2 from 42"},
        {[&] { clip->gotoAndStop(1); }, "stop stream"},            // a stopped clip plays no stream
        {[&] { clip->gotoAndStop(2); }, "start event @2 from 0"}, // but its event sounds
        {[&] { clip->gotoAndPlay(3); }, "start stream @3 from 83"},
        {[&] { clip->gotoAndPlay(5); }, "stop stream"}, // a go-to past its frames ends it at once
    };
    int i = 0;
    for (const auto& s : steps) {
        // Cleared before the act and not after it, so that a sound stopped or started inside the
        // call itself is also counted.
        log.clear();
        s.act();
        rt.runFrames(1);
        EXPECT_EQ(log.joined(), s.heard) << "step " << i << ", frame " << clip->currentFrame();
        ++i;
    }
}
