#pragma once
#include "engine/timelines/TimelineManager.h"
#include "platform/core/display/DisplayObjectContainer.h"
#include "platform/core/display/MovieClip.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Engine;
}

namespace modules {

// Helpers shared by the story modules' logics and the chapter menu.

// The named child clip of `parent`, or null.
platform::MovieClipPtr childClip(const platform::ContainerPtr& parent, const std::string& name);

// Binds a timeline to `clip` and stops it at `frame`. Null-safe.
void holdStill(const platform::MovieClipPtr& clip, const engine::TimelineManagerPtr& manager,
               const platform::FrameRef& frame = 1);

// The engine's noise or comment of that short code; `then` runs at its end
// (at once when the module lacks the sound).
void playNoise(engine::Engine& eng, const std::string& code, int loops = 0, std::function<void()> then = nullptr);
void playComment(engine::Engine& eng, const std::string& code, std::function<void()> then = nullptr);

// Turns pointer input on or off for a container and everything under it.
void setPointerInput(const platform::ContainerPtr& container, bool on);

} // namespace modules
