#pragma once
#include "platform/core/values/Value.h"

#include <memory>

namespace engine {

class TimelineManager;

// A simpler button: its constructor arms the clip of the options' `mc` and
// the object keeps nothing. States are reset on every arming; reactions on
// click, roll-over and roll-out only, always ending with the clip enabled;
// `goFrameAndPlay` plays on from the label. The registry is not consulted.
class InitMovieclipToggle {
public:
    InitMovieclipToggle(const platform::Record& options, const std::shared_ptr<TimelineManager>& timelineManager);
};

} // namespace engine
