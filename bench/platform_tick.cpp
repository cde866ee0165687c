// One frame of the runtime over a tree of 1,000 playing clips, three levels
// deep, each with a 10-frame timeline, two placed shapes (one tweened over the
// whole timeline, one that comes and goes) and an enter-frame and a
// frame-constructed listener.
#include "support/TestRuntime.h"
#include "platform/core/display/MovieClip.h"
#include "platform/core/runtime/Runtime.h"

#include <benchmark/benchmark.h>

using namespace platform;

namespace {

TimelineDefPtr clipTimeline() {
    auto def = std::make_shared<TimelineDef>();
    def->totalFrames = 10;
    def->labels = {{"start", 1}, {"middle", 5}};
    auto shape = [] {
        auto s = std::make_shared<Shape>();
        s->graphics().beginFill(0x3366CC);
        s->graphics().drawRect(0, 0, 10, 10);
        s->graphics().endFill();
        return s;
    };
    PlacementProps from, to;
    from.x = 0;
    from.alpha = 1;
    to.x = 90;
    to.alpha = 0.5;
    def->placements.push_back({"art", 1, 1, 10, {{1, from, true}, {10, to, false}}, shape});
    def->placements.push_back({"spark", 2, 3, 6, {{3, {}, false}}, shape});
    return def;
}

// Owns every clip for the whole run, so the listeners may name their clip directly.
struct Tree {
    std::vector<MovieClipPtr> clips;
    long long enterFrames = 0;
    long long frameSum = 0;

    MovieClipPtr add(const TimelineDefPtr& def, DisplayObjectContainer& parent) {
        auto clip = MovieClip::create(def);
        clip->on(Event::ENTER_FRAME, [this](Event&) { ++enterFrames; });
        clip->on(Event::FRAME_CONSTRUCTED, [this, c = clip.get()](Event&) { frameSum += c->currentFrame(); });
        parent.addChild(clip);
        clips.push_back(clip);
        return clip;
    }
};

void BM_TickOf1000PlayingClips(benchmark::State& state) {
    TestRuntime rt({".", 800, 600, 24});
    auto def = clipTimeline();
    Tree tree;
    for (int top = 0; top < 10; ++top) {
        auto t = tree.add(def, *rt.stage());
        for (int mid = 0; mid < 9; ++mid) {
            auto m = tree.add(def, *t);
            for (int leaf = 0; leaf < 10; ++leaf) tree.add(def, *m);
        }
    }
    for (int i = 0; i < 20; ++i) rt.tick(); // past the first frames, every clip in its loop
    for (auto _ : state) rt.tick();
    state.counters["clips"] = double(tree.clips.size());
    benchmark::DoNotOptimize(tree.frameSum);
    if (tree.enterFrames < 1000 * 20) state.SkipWithError("enter-frame did not reach every clip");
}
BENCHMARK(BM_TickOf1000PlayingClips)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
