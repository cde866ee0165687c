#pragma once
#include "engine/Engine.h"
#include "engine/medias/MediaSwf.h"
#include "platform/core/display/DisplayObjectContainer.h"
#include "platform/core/display/MovieClip.h"
#include "platform/core/display/Stage.h"
#include "platform/core/events/EventDispatcher.h"

#include <functional>
#include <optional>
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

// An attribute of a module's resource in its data file, "" when absent.
bool hasModuleAttribute(const engine::MediaSwf& module, const char* name);
std::string moduleAttribute(const engine::MediaSwf& module, const char* name);
// The frame rate the resource asks for ("fps"; a word gives not a number,
// which the engine refuses), `fallback` when it asks for none.
double moduleFrameRate(const engine::MediaSwf& module, double fallback);

// One slot's load animation and load bar, the media ids it gives them
// ("<id>_LOAD_ANIM", "<id>_LOAD_BAR"), and the bar's following of the
// module's preload.
class SlotLoadMedia {
public:
    explicit SlotLoadMedia(const std::string& moduleId)
        : _animId(moduleId + "_LOAD_ANIM"), _barId(moduleId + "_LOAD_BAR") {}
    ~SlotLoadMedia() { stopFollowing(); }
    SlotLoadMedia(const SlotLoadMedia&) = delete;
    SlotLoadMedia& operator=(const SlotLoadMedia&) = delete;
    enum class Part { Anim, Bar };
    const std::string& idOf(Part part) const { return part == Part::Anim ? _animId : _barId; }

    // Asks `engine`'s store for `part` from `path` (requestLoadMovie under
    // its id): once loaded it is held here and `loaded` runs; a failed load
    // runs `failed` with its error text. Neither runs once `alive` says
    // false, which it must once this holder is gone.
    void load(engine::Engine& engine, Part part, const std::string& path, std::function<bool()> alive,
              std::function<void()> loaded, std::function<void(const std::string&)> failed);

    // Shows the bar (when loaded) in `layer`; at each frame of `stage` it
    // goes to the percentage `loaded` gives, and stays when it gives none.
    void showBar(const platform::ContainerPtr& layer, const std::shared_ptr<platform::Stage>& stage,
                 std::function<std::optional<double>()> loaded);
    // Both hidden and destroyed, the following ended (again changes nothing).
    void remove(engine::Engine& engine);

    engine::MediaSwfPtr anim, bar;

private:
    void stopFollowing();
    std::string _animId, _barId;
    std::weak_ptr<platform::Stage> _stage;
    platform::EventHandler _enterFrame;
};

} // namespace capsule
