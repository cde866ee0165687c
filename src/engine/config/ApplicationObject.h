#pragma once
#include "platform/core/display/Sprite.h"
#include "platform/core/values/Value.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Config;
class HostConfig;
class HostContainer;

// The object that owns an engine (a host or a capsule): the display container
// under which the engine builds its scene, holding the engine's `Config`.
// Start-up asks for the optional members; the defaults mean "not offered".
class ApplicationObject : public platform::Sprite {
public:
    const std::shared_ptr<Config>& config() const { return _config; }
    virtual void setConfig(std::shared_ptr<Config> config) { _config = std::move(config); }

    // True for a host (changes how resource paths resolve).
    virtual bool isHost() const { return false; }
    // Address of the configuration document to read directly, when offered.
    virtual std::optional<std::string> configXMLPath() const { return std::nullopt; }
    // Offered by the root host only: it receives the host settings read at start-up.
    virtual bool offersHostConfig() const { return false; }
    virtual void setHostConfig(std::shared_ptr<HostConfig>) {}
    // Called with the continuation of start-up once the configuration is read.
    virtual bool offersOnConfigLoaded() const { return false; }
    virtual void onConfigLoaded(std::function<void()> /*next*/) {}
    // Called instead of the ready callback, with a continuation that calls it.
    virtual bool offersOnEngineInitialized() const { return false; }
    virtual void onEngineInitialized(std::function<void()> /*ready*/) {}
    // Attribute rewrites of resources before the media step, each keyed by
    // attribute name (its `id` names the resource).
    virtual std::optional<std::vector<platform::Record>> mediasToAdapt() const { return std::nullopt; }

    // The host facade this object made for itself; the engine offers it as `host`.
    const std::shared_ptr<HostContainer>& host() const { return _host; }
    void setHost(std::shared_ptr<HostContainer> host) { _host = std::move(host); }

    // What a host facade asks of the host object it wraps.
    virtual bool offersChangeModule() const { return false; }
    virtual void changeModule(const platform::Record& /*request*/) {}
    // The running module's capsule; null when there is none.
    virtual platform::ObjectPtr activeCapsule() const { return nullptr; }
    // A host's own subtitles setting (read instead of its config's when isHost()).
    virtual bool subtitlesOn() const { return _subtitlesOn; }
    virtual void setSubtitlesOn(bool on) { _subtitlesOn = on; }
    // A host's own music switch, written instead of its config's when
    // isHost(); the host keeps its config.musicOn equal to the value.
    virtual void setMusicOn(bool /*on*/) {}

    // The mascot speaks while a mascot comment plays (chapter capsules);
    // other application objects ignore both.
    virtual void talk() {}
    virtual void talkEnd() {}

    const char* className() const override { return "ApplicationObject"; }

private:
    std::shared_ptr<Config> _config;
    std::shared_ptr<HostContainer> _host;
    bool _subtitlesOn = true;
};

using ApplicationObjectPtr = std::shared_ptr<ApplicationObject>;

} // namespace engine
