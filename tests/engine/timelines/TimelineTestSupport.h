#pragma once
// A runtime with one labelled clip on the stage, for the timeline tests.
#include "support/TestRuntime.h"
#include "engine/timelines/Timeline.h"
#include "engine/timelines/TimelineManager.h"
#include "platform/core/display/MovieClip.h"
#include "platform/core/runtime/Runtime.h"
#include "platform/core/runtime/Trace.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace timelinetest {

inline platform::TimelineDefPtr clipDef(int frames, std::vector<platform::FrameLabel> labels = {}) {
    auto def = std::make_shared<platform::TimelineDef>();
    def->totalFrames = frames;
    def->labels = std::move(labels);
    return def;
}

// A 20-frame clip labelled E1 at 1, E2 at 5, E3 at 8, E4 at 12 and END at 20,
// on the stage, with a registry.
class TimelineFixture : public ::testing::Test {
protected:
    TestRuntime rt{{FIXTURES_DIR, 800, 600, 24}};
    platform::TraceCapture traces;
    engine::TimelineManagerPtr manager = std::make_shared<engine::TimelineManager>();
    platform::MovieClipPtr clip = makeClip();

    static platform::MovieClipPtr makeClip() {
        auto c = platform::MovieClip::create(clipDef(20, {{"E1", 1}, {"E2", 5}, {"E3", 8}, {"E4", 12}, {"END", 20}}));
        c->setName("BT");
        return c;
    }
    void SetUp() override {
        rt.stage()->addChild(clip);
        frames(1);
    }
    // Runs `n` frames of the runtime.
    void frames(int n) {
        for (int i = 0; i < n; ++i) rt.advanceBy(rt.frameInterval());
    }
    bool registered() const { return manager->isStoppedMovie(clip); }
};

} // namespace timelinetest
