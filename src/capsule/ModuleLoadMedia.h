#pragma once
#include "engine/Engine.h"
#include "engine/medias/MediaSwf.h"
#include "platform/core/display/DisplayObjectContainer.h"
#include "platform/core/display/MovieClip.h"

#include <functional>
#include <string>

namespace capsule {

// What a host's module slot shows while a module loads: a load animation and
// the load bar, movies of the host engine's store shown in its "load_anim"
// layer. The in-app host and the desktop launcher share these steps.

// Frames of the load bar's `loadbar` clip: 0 to 100 percent.
inline constexpr int LOAD_BAR_FRAMES = 101;

// Asks `engine`'s store for the movie medium `id` of `path` (declared when
// new, loaded when not ready). Exactly one of `ready` (the loaded medium) and
// `failed` (the load's error text, which names the file) runs, once, and
// neither once `alive` says false.
void requestLoadMovie(engine::Engine& engine, const std::string& id, const std::string& path,
                      std::function<bool()> alive, std::function<void(const engine::MediaSwfPtr&)> ready,
                      std::function<void(const std::string&)> failed);

// The load bar's `loadbar` clip, or null.
platform::MovieClipPtr loadBarClip(const engine::MediaSwfPtr& bar);
// The frame of `loadbar` for a preload percentage: floor(percent + 1), 1 to
// 101 (a percentage written from data is clamped; not a number gives 1).
int loadBarFrame(double loadedBytes);

// The load animation in `layer`: its root plays from frame 1, deaf to the pointer.
void showLoadAnim(const engine::MediaSwfPtr& anim, const platform::ContainerPtr& layer);
// The load bar in `layer` (above what is there), its `loadbar` on frame 1.
void showLoadBar(const engine::MediaSwfPtr& bar, const platform::ContainerPtr& layer);
// Hidden and back on frame 1 (the animation's root, the bar's `loadbar`),
// then the medium `id` destroyed (an id the store does not hold changes nothing).
void removeLoadAnim(engine::Engine& engine, const engine::MediaSwfPtr& anim, const std::string& id);
void removeLoadBar(engine::Engine& engine, const engine::MediaSwfPtr& bar, const std::string& id);

} // namespace capsule
