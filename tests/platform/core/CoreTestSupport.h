#pragma once
// Small fixtures shared by the platform core tests: a runtime per test,
// filled sprites, timelines built in code, a device that counts redraws and
// an ordered log.
#include "platform/core/services/DeviceServices.h"
#include "platform/core/display/MovieClip.h"
#include "platform/core/runtime/Runtime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace coretest {

using namespace platform;

class RuntimeTest : public ::testing::Test {
protected:
    Runtime rt{{FIXTURES_DIR, 800, 600, 24}};
    const StagePtr& stage() const { return rt.stage(); }
};

inline SpritePtr rectSprite(double x, double y, double w, double h, const std::string& name = "") {
    auto s = std::make_shared<Sprite>();
    s->graphics().beginFill(0x336699);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    s->setX(x);
    s->setY(y);
    s->setName(name);
    return s;
}

inline ShapePtr rectShape(double x, double y, double w, double h) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(0x996633);
    s->graphics().drawRect(x, y, w, h);
    s->graphics().endFill();
    return s;
}

// Counts the immediate redraws asked for.
class CountingDevice : public HeadlessDevice {
public:
    int refreshes = 0;
    void refresh() override { ++refreshes; }
};

// Builds a TimelineDef in code.
class Timeline {
public:
    explicit Timeline(int frames) : _def(std::make_shared<TimelineDef>()) { _def->totalFrames = frames; }

    Timeline& label(const std::string& name, int frame) {
        _def->labels.push_back({name, frame});
        return *this;
    }
    Timeline& action(int frame, FrameAction::Kind kind, int target = 0, const std::string& targetLabel = "") {
        _def->actions.push_back({frame, FrameAction{kind, targetLabel, target}});
        return *this;
    }
    Timeline& stopAt(int frame) { return action(frame, FrameAction::Kind::Stop); }
    Timeline& place(const std::string& name, int first, int last, std::function<DisplayObjectPtr()> make,
                    std::vector<PlacementKey> keys = {}, int depth = 0) {
        if (keys.empty()) keys.push_back({first, {}});
        Placement p;
        p.instanceName = name;
        p.depth = depth;
        p.firstFrame = first;
        p.lastFrame = last;
        p.keys = std::move(keys);
        p.create = std::move(make);
        _def->placements.push_back(std::move(p));
        return *this;
    }
    // A sound on `frame`; `start` stands for the layer that plays it.
    Timeline& sound(int frame, int lastFrame, FrameSound::Sync sync,
                    decltype(FrameSound::start) start) {
        _def->sounds.push_back({frame, lastFrame, sync, std::move(start)});
        return *this;
    }

    TimelineDefPtr def() const { return _def; }
    MovieClipPtr clip() const { return MovieClip::create(_def); }

private:
    std::shared_ptr<TimelineDef> _def;
};

// Lines appended in order by handlers under test.
struct Log {
    std::vector<std::string> lines;
    void add(const std::string& s) { lines.push_back(s); }
    void clear() { lines.clear(); }
    std::string joined() const {
        std::string out;
        for (const auto& l : lines) out += (out.empty() ? "" : " | ") + l;
        return out;
    }
};

} // namespace coretest
