#pragma once
#include "platform/core/display/Filters.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace platform {

class Runtime;

class DisplayObject;
class MovieClip;

struct FrameLabel {
    std::string name;
    int frame; // 1-based
    bool operator==(const FrameLabel&) const = default;
};

// Authored properties of a placed child at one key frame; unset ones keep
// the child's own values.
struct PlacementProps {
    std::optional<double> x, y, scaleX, scaleY, rotation, alpha;
    std::optional<bool> visible;
};

struct PlacementKey {
    int frame;
    PlacementProps props;
    // Properties move linearly from this key to the next one.
    bool tween = false;
};

// One child that the timeline places by instance name over a frame range.
struct Placement {
    std::string instanceName;
    int depth = 0;
    int firstFrame = 1;
    int lastFrame = 1;
    std::vector<PlacementKey> keys; // ascending frames, first at firstFrame
    std::function<std::shared_ptr<DisplayObject>()> create;
    // The placement (an index among its siblings) whose instance masks this
    // one while both are there, or -1.
    int maskedBy = -1;
    // Set on the instance when it is made.
    std::vector<Filter> filters{};
};

// A sound that a timeline started, as the layer that plays it sees it.
class TimelineSound {
public:
    virtual ~TimelineSound() = default;
    virtual void stop() = 0;
    // Ended before its end by something other than the timeline (a stream
    // whose clip left the display): the timeline may start it again.
    virtual bool cutShort() const = 0;
};

// A sound written on a frame. An event sound plays to its end; a stream
// plays while the clip plays over its frames (see MovieClip).
struct FrameSound {
    enum class Sync { Event, Stream };
    int frame = 1;
    int lastFrame = 1; // a stream's frames are frame..lastFrame
    Sync sync = Sync::Event;
    // Starts the sound for the clip on the runtime it plays in, `fromMs`
    // into it; null when nothing plays.
    std::function<std::shared_ptr<TimelineSound>(Runtime&, const std::shared_ptr<MovieClip>&, double fromMs)> start;
};

// A script written on a frame.
struct FrameAction {
    enum class Kind { Stop, Play, GotoAndPlay, GotoAndStop };
    Kind kind = Kind::Stop;
    std::string label; // target label, or empty to use `frame`
    int frame = 0;
};

// The authored timeline of a clip symbol: frames, labels, placements, actions.
struct TimelineDef {
    int totalFrames = 1;
    std::vector<FrameLabel> labels; // ascending frames
    std::vector<Placement> placements;
    std::vector<std::pair<int, FrameAction>> actions;
    std::vector<FrameSound> sounds; // ascending frames

    std::optional<int> frameOfLabel(const std::string& label) const;
};

using TimelineDefPtr = std::shared_ptr<const TimelineDef>;

} // namespace platform
