/*
 * Settings and questions from the engine are answered here by the host object or by the Config it
 * holds. Each method locks the weak host pointer for the length of its call. Once the host is
 * gone, setters change nothing and reads give null, false, empty text or default settings. Display
 * state and quality go through the host's stage, while the pad is reached from the config through
 * its medias manager.
 */
#include "engine/HostContainer.h"

#include "engine/Context.h"
#include "engine/config/Config.h"
#include "engine/config/HostConfig.h"
#include "engine/managers/MediasManager.h"
#include "engine/medias/MediaSwf.h"
#include "platform/core/display/Stage.h"
#include "platform/core/runtime/Trace.h"

#include <stdexcept>

namespace engine {

HostContainer::HostContainer(const ApplicationObjectPtr& host) : _host(host) {}

void HostContainer::changeModule(const platform::Record& options) {
    auto host = _host.lock();
    // An expired host and one that offers no module change both end in the warning.
    if (host && host->offersChangeModule()) {
        host->changeModule(options);
        return;
    }
    platform::trace("WARNING: changeModule only available when module is launched via host.");
}

std::shared_ptr<Config> HostContainer::config() const {
    auto host = _host.lock();
    return host ? host->config() : nullptr;
}

std::shared_ptr<HostConfig> HostContainer::hostConfig() const {
    auto copy = std::make_shared<HostConfig>();
    auto cfg = config();
    // If a link of this chain is null, fromObj is skipped and the caller still gets a usable
    // object, never null.
    auto root = cfg && cfg->context ? cfg->context->hostContext() : nullptr;
    if (root && root->externConfig) copy->fromObj(*root->externConfig);
    return copy;
}

platform::ObjectPtr HostContainer::activeModule() const {
    auto host = _host.lock();
    platform::ObjectPtr module = host ? host->activeCapsule() : nullptr;
    if (!module) platform::trace("activeModule: the host has no active module");
    return module;
}

bool HostContainer::fullscreen() const {
    auto cfg = config();
    return cfg ? cfg->fullscreen : false;
}

void HostContainer::setFullscreen(bool on) {
    // Stored before the stage is looked up, so the setting is kept even without a stage.
    // fullscreen() reads back this stored request, not the stage's state.
    if (auto cfg = config()) cfg->fullscreen = on;
    auto host = _host.lock();
    auto stage = host ? host->stage() : nullptr;
    if (!stage) return;
    if (!on) {
        // Off leaves full screen: the window again, the story scaled to it.
        stage->setDisplayState(platform::StageDisplayState::NORMAL);
        stage->setScaleMode(platform::StageScaleMode::SHOW_ALL);
        return;
    }
    stage->setScaleMode(platform::StageScaleMode::SHOW_ALL);
    try {
        stage->setDisplayState(platform::StageDisplayState::FULL_SCREEN_INTERACTIVE);
    } catch (const std::exception& e) {
        platform::trace("fullscreen refused:", e.what());
        // A refused switch arrives as an exception, so both stage settings are put back
        // explicitly.
        stage->setDisplayState(platform::StageDisplayState::NORMAL);
        stage->setScaleMode(platform::StageScaleMode::SHOW_ALL);
    }
}

std::string HostContainer::quality() const {
    auto host = _host.lock();
    auto stage = host ? host->stage() : nullptr;
    return stage ? stage->quality() : std::string();
}

void HostContainer::setQuality(const std::string& quality) {
    auto host = _host.lock();
    auto stage = host ? host->stage() : nullptr;
    // Setting the current quality again is skipped, so the stage is touched only for a real
    // change.
    if (!stage || stage->quality() == quality) return;
    try {
        stage->setQuality(quality);
    } catch (const std::exception& e) {
        platform::trace("quality refused:", e.what());
    }
}

bool HostContainer::subtitlesOn() const {
    auto host = _host.lock();
    if (!host) return false;
    // The same isHost() test picks the store in setSubtitlesOn, so a value written there is the
    // one read here.
    if (host->isHost()) return host->subtitlesOn();
    auto cfg = host->config();
    return cfg ? cfg->subtitlesOn : false;
}

void HostContainer::setSubtitlesOn(bool on) {
    auto host = _host.lock();
    if (!host) return;
    platform::trace("_host.isHost", host->isHost());
    if (host->isHost()) host->setSubtitlesOn(on);
    else if (auto cfg = host->config()) cfg->subtitlesOn = on;
}

bool HostContainer::musicOn() const {
    auto cfg = config();
    return cfg ? cfg->musicOn : false;
}

void HostContainer::setMusicOn(bool on) {
    auto host = _host.lock();
    if (!host) return;
    // musicOn() reads only the config, so a host's override must also update config.musicOn. The
    // base class version does nothing.
    if (host->isHost()) host->setMusicOn(on);
    else if (auto cfg = host->config()) cfg->musicOn = on;
}

platform::DisplayObjectPtr HostContainer::menu() const {
    auto cfg = config();
    if (!cfg || !cfg->mediasManager) return nullptr;
    // The cast gives null for a missing medium as well as for one that is not a MediaSwf.
    auto pad = std::dynamic_pointer_cast<MediaSwf>(cfg->mediasManager->getMedias("PAD"));
    return pad ? pad->swf : nullptr;
}

platform::ObjectPtr HostContainer::pad() const {
    // Succeeds only when the loaded movie's class also implements PadModule.
    auto module = std::dynamic_pointer_cast<PadModule>(menu());
    return module ? module->pad() : nullptr;
}

} // namespace engine
