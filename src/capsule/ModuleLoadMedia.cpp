/*
 * Loads, shows and removes the two movies of a wait: an animation, and a bar whose frame follows a
 * loaded amount. The free functions each work on one medium and accept a null one; SlotLoadMedia
 * keeps the pair, with the frame listener that moves the bar. Its calls go in the order load(),
 * showBar() once the bar has arrived, then remove(), which also ends the listener.
 */
#include "capsule/ModuleLoadMedia.h"

#include "platform/core/events/Event.h"
#include "platform/core/values/Value.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace capsule {

// At most one of `ready` and `failed` runs, and neither once `alive` answers false. `taken` is
// shared by pointer because the two closures are separate objects that must see the same flag.
void requestLoadMovie(engine::Engine& engine, const std::string& id, const std::string& path,
                      std::function<bool()> alive, std::function<void(const engine::MediaSwfPtr&)> ready,
                      std::function<void(const std::string&)> failed) {
    // A failed load calls back too, with the medium not ready, while its
    // "ioError" is on its way to the listener below: that one answers.
    auto taken = std::make_shared<bool>(false);
    platform::Record options{{"id", id},
                             {"type", "swf"},
                             {"path", path},
                             {"initIfNotReady", true},
                             {"callback", platform::Function([alive, ready, taken](const platform::List& args) {
                                  if (*taken || !alive()) return platform::Value();
                                  auto media = args.empty() ? nullptr : args[0].objectAs<engine::MediaSwf>();
                                  // Returns with `taken` still false, which leaves the answer to
                                  // the error listener. A null medium passes this test, so `ready`
                                  // must accept null.
                                  if (media && !media->isReady) return platform::Value();
                                  *taken = true;
                                  ready(media);
                                  return platform::Value();
                              })}};
    auto media = std::dynamic_pointer_cast<engine::MediaSwf>(engine.getMedia(options));
    if (!media) return;
    media->on(platform::ErrorEvent::IO_ERROR, [alive, failed, taken](platform::Event& e) {
        if (*taken || !alive()) return;
        *taken = true;
        auto* error = dynamic_cast<platform::ErrorEvent*>(&e);
        failed(error ? error->text() : std::string("input/output error"));
    });
}

platform::MovieClipPtr loadBarClip(const engine::MediaSwfPtr& bar) {
    if (!bar || !bar->swfContent) return nullptr;
    return platform::as<platform::MovieClip>(bar->swfContent->getChildByName("loadbar"));
}

// An amount of 0 gives frame 1, 41.7 gives 42 if the bar has that many frames, and -5 is raised to
// 1. NaN and both infinities count as 0, so they show the first frame, not the last.
int loadBarFrame(double loadedBytes) {
    // Clamped as a number first: loadedBytes can be written from data.
    const double loaded = std::isfinite(loadedBytes) ? loadedBytes : 0;
    // The clamp comes before the cast because converting a double outside the range of int is
    // undefined.
    return static_cast<int>(std::clamp(std::floor(loaded + 1), 1.0, double(LOAD_BAR_FRAMES)));
}

void showLoadAnim(const engine::MediaSwfPtr& anim, const platform::ContainerPtr& layer) {
    if (!anim || !anim->swf) return;
    layer->addChild(anim->swf);
    if (auto clip = platform::as<platform::MovieClip>(anim->swf)) clip->gotoAndPlay(1);
    if (auto container = platform::as<platform::DisplayObjectContainer>(anim->swf)) {
        // Both switches are needed: the first covers the container itself, the second its
        // children, so the animation takes no mouse input from what lies below.
        container->setMouseEnabled(false);
        container->setMouseChildren(false);
    }
}

void showLoadBar(const engine::MediaSwfPtr& bar, const platform::ContainerPtr& layer) {
    if (!bar || !bar->swf) return;
    layer->addChild(bar->swf);
    if (auto clip = loadBarClip(bar)) clip->gotoAndStop(1);
}

void removeLoadAnim(engine::Engine& engine, const engine::MediaSwfPtr& anim, const std::string& id) {
    if (anim && anim->swf) {
        anim->swf->setVisible(false);
        if (auto clip = platform::as<platform::MovieClip>(anim->swf)) clip->gotoAndStop(1);
    }
    // Goes by id and outside the test, so it also runs when no medium was ever handed over.
    engine.destroyMedia(id);
}

void removeLoadBar(engine::Engine& engine, const engine::MediaSwfPtr& bar, const std::string& id) {
    if (bar && bar->swf) {
        bar->swf->setVisible(false);
        // Here the inner "loadbar" clip is rewound, not the movie's root as for the animation.
        if (auto clip = loadBarClip(bar)) clip->gotoAndStop(1);
    }
    engine.destroyMedia(id);
}

bool hasModuleAttribute(const engine::MediaSwf& module, const char* name) {
    return static_cast<bool>(module.nodexml().attribute(name));
}

std::string moduleAttribute(const engine::MediaSwf& module, const char* name) {
    return module.nodexml().attribute(name).value();
}

double moduleFrameRate(const engine::MediaSwf& module, double fallback) {
    // The fallback stands in only for a missing attribute; a present one is converted whatever its
    // text, so "25" gives 25.
    if (!hasModuleAttribute(module, "fps")) return fallback;
    return platform::Value(moduleAttribute(module, "fps")).toNumber(std::nan(""));
}

void SlotLoadMedia::load(engine::Engine& engine, Part part, const std::string& path, std::function<bool()> alive,
                         std::function<void()> loaded, std::function<void(const std::string&)> failed) {
    // The medium is stored before `loaded` runs, so that function can already show it. The closure
    // keeps a bare `this`: `alive` must answer false once this object is gone.
    requestLoadMovie(
        engine, idOf(part), path, std::move(alive),
        [this, part, loaded = std::move(loaded)](const engine::MediaSwfPtr& media) {
            (part == Part::Anim ? anim : bar) = media;
            loaded();
        },
        std::move(failed));
}

void SlotLoadMedia::showBar(const platform::ContainerPtr& layer, const std::shared_ptr<platform::Stage>& stage,
                            std::function<std::optional<double>()> loaded) {
    if (!bar || !bar->swf) return;
    showLoadBar(bar, layer);
    // Without a stage the bar is shown but stays on frame 1. On a repeated call the first listener
    // and its `loaded` function stay in use.
    if (!stage || _enterFrame) return;
    _stage = stage;
    _enterFrame = stage->on(platform::Event::ENTER_FRAME, [this, loaded = std::move(loaded)](platform::Event&) {
        // Looked up anew on each frame, since `bar` can be replaced or reset meanwhile. No
        // percentage leaves the bar where it stands.
        auto clip = loadBarClip(bar);
        auto percent = loaded();
        if (clip && percent) clip->gotoAndStop(loadBarFrame(*percent));
    });
}

void SlotLoadMedia::stopFollowing() {
    if (!_enterFrame) return;
    if (auto stage = _stage.lock()) stage->removeEventListener(platform::Event::ENTER_FRAME, _enterFrame);
    // Reset even when the stage is gone, so that a later showBar() can follow again.
    _enterFrame.reset();
}

void SlotLoadMedia::remove(engine::Engine& engine) {
    removeLoadAnim(engine, anim, _animId);
    anim.reset();
    // Comes before the bar is destroyed, so no frame event moves a clip whose medium has gone.
    stopFollowing();
    removeLoadBar(engine, bar, _barId);
    bar.reset();
}

} // namespace capsule
