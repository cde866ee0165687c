#pragma once
#include "engine/timelines/TimelineManager.h"
#include "platform/DisplayObjectContainer.h"
#include "platform/MovieClip.h"

#include <memory>
#include <string>

namespace modules {

// Helpers shared by the story modules' logics and the chapter menu.

// The named child clip of `parent`, or null.
platform::MovieClipPtr childClip(const platform::ContainerPtr& parent, const std::string& name);

// Binds a timeline to `clip` and stops it at `frame`. Null-safe.
void holdStill(const platform::MovieClipPtr& clip, const engine::TimelineManagerPtr& manager,
               const platform::FrameRef& frame = 1);

// Turns pointer input on or off for a container and everything under it.
void setPointerInput(const platform::ContainerPtr& container, bool on);

} // namespace modules
