// The story sequencer's cost per step: a jump to a label of a main clip with
// 1,000 clips under it (the tree walked for the snapshot and again after the
// jump), and the frame at which the stop watcher acts.
#include "support/TestRuntime.h"
#include "EngineBenchSupport.h"
#include "engine/timelines/StoryLogic.h"
#include "engine/timelines/TimelineLinear.h"
#include "platform/core/display/MovieClip.h"
#include "platform/core/runtime/Runtime.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

platform::TimelineDefPtr defOf(int frames, std::vector<platform::FrameLabel> labels = {}) {
    auto def = std::make_shared<platform::TimelineDef>();
    def->totalFrames = frames;
    def->labels = std::move(labels);
    return def;
}

void BM_StoryStepOver1000Clips(benchmark::State& state) {
    enginebench::QuietTrace quiet;
    TestRuntime rt{{".", 800, 600, 24}};
    auto main = platform::MovieClip::create(defOf(2, {{"ATTENTE_A", 1}, {"ATTENTE_B", 2}}));
    main->setName("main");
    auto childDef = defOf(10);
    // 100 groups of 9 clips, two levels deep, under the main clip.
    for (int g = 0; g < 100; ++g) {
        auto group = platform::MovieClip::create(childDef);
        group->setName("G" + std::to_string(g));
        for (int c = 0; c < 9; ++c) group->addChild(platform::MovieClip::create(childDef));
        main->addChild(group);
    }
    rt.stage()->addChild(main);
    auto logic = std::make_shared<engine::StoryLogic>();
    auto manager = std::make_shared<engine::TimelineManager>();
    auto sequencer =
        engine::TimelineLinear::create(rt, main, nullptr, logic, manager, engine::TimelineLinear::LabelsCallback{});
    rt.advanceBy(rt.frameInterval());
    bool toB = true;
    for (auto _ : state) {
        engine::PlayUntilOptions p;
        p.labelStop = toB ? "ATTENTE_B" : "ATTENTE_A";
        toB = !toB;
        sequencer->GotoAndPlayUntil(std::move(p));
        if (state.range(0)) rt.advanceBy(rt.frameInterval());
    }
    sequencer->kilListeners();
}
// Argument 0: the jump alone (the watcher of the previous one removed by the
// next); 1: the jump and the frame at which it stops and runs its label.
BENCHMARK(BM_StoryStepOver1000Clips)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
