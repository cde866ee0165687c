#pragma once
// Clips with state labels and a timeline, handlers that log their calls, and
// pointer input through the stage, on the virtual clock at 12 frames a second.
#include "support/TestRuntime.h"
#include "engine/timelines/ClipAttachments.h"
#include "engine/timelines/Timeline.h"
#include "engine/timelines/TimelineManager.h"
#include "platform/core/CoreTestSupport.h"
#include "platform/core/runtime/Trace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace interactivetest {

using coretest::CountingDevice;

class InteractiveTest : public ::testing::Test {
protected:
    TestRuntime rt{{FIXTURES_DIR, 800, 600, 12}};
    std::shared_ptr<CountingDevice> device = std::make_shared<CountingDevice>();
    platform::TraceCapture traces;
    engine::TimelineManagerPtr registry = std::make_shared<engine::TimelineManager>();
    std::vector<std::string> calls;

    InteractiveTest() { rt.setDevice(device); }
    const platform::StagePtr& stage() const { return rt.stage(); }

    // A clip of one frame per label (labels on frames 1, 2, ...), drawn as a
    // 100 by 100 square from its origin, at (x, y) in `parent` (the stage by
    // default); with `btn`, a 40 by 40 child "BTN" at its top-left corner on
    // every frame. It carries a timeline.
    platform::MovieClipPtr clip(const std::vector<std::string>& labels = {"E1", "E2", "E3", "E4"},
                                bool btn = false, platform::ContainerPtr parent = nullptr, double x = 100,
                                double y = 100) {
        const int frames = std::max<int>(1, static_cast<int>(labels.size()));
        coretest::Timeline t(frames);
        for (size_t i = 0; i < labels.size(); ++i) t.label(labels[i], static_cast<int>(i) + 1);
        if (btn) t.place("BTN", 1, frames, [] { return coretest::rectSprite(0, 0, 40, 40); });
        auto c = t.clip();
        c->graphics().beginFill(0x888888);
        c->graphics().drawRect(0, 0, 100, 100);
        c->graphics().endFill();
        c->setX(x);
        c->setY(y);
        (parent ? parent : platform::ContainerPtr(stage()))->addChild(c);
        engine::Timeline::create(c, registry);
        return c;
    }

    static engine::ClipAttachments& on(const platform::MovieClipPtr& c) { return *engine::ClipAttachments::of(*c); }

    // A handler value that logs `name`, and whether its record's `mc` is `expected`.
    platform::Value logger(const std::string& name, const platform::MovieClipPtr& expected = nullptr) {
        return platform::Function([this, name, weak = std::weak_ptr<platform::MovieClip>(expected)](
                                      const platform::List& args) {
            auto mc = args.at(0).asRecord().get("mc").objectAs<platform::MovieClip>();
            calls.push_back(!weak.expired() && mc != weak.lock() ? name + " (wrong mc)" : name);
            return platform::Value();
        });
    }
    std::string takeCalls() {
        std::string out;
        for (const auto& c : calls) out += (out.empty() ? "" : ", ") + c;
        calls.clear();
        return out;
    }

    void moveTo(double x, double y) { stage()->pointerMove(x, y); }
    void press(double x, double y) { stage()->pointerPress(x, y); }
    void release(double x, double y) { stage()->pointerRelease(x, y); }
    void clickAt(double x, double y) {
        press(x, y);
        release(x, y);
    }
};

} // namespace interactivetest
