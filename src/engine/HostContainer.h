#pragma once
#include "engine/config/ApplicationObject.h"
#include "platform/core/display/DisplayObject.h"
#include "platform/core/values/Value.h"

#include <memory>
#include <string>

namespace engine {

class Config;
class HostConfig;

// A control pad module: offers its widget once started (null before).
class PadModule {
public:
    virtual ~PadModule() = default;
    virtual platform::ObjectPtr pad() const = 0;
};

// The engine-side face of whatever hosts an engine: the in-app host, the
// desktop launcher, or a capsule running on its own. Every facade under one
// host wraps the same host object, so a setting written through one is seen
// by all. The host object is held weakly: it owns the facade.
class HostContainer : public platform::Object {
public:
    explicit HostContainer(const ApplicationObjectPtr& host);

    // Forwards to the host; a host without module changes traces a warning.
    void changeModule(const platform::Record& options);
    // A new copy of the root host's settings on every read (defaults while
    // the root host has read none).
    std::shared_ptr<HostConfig> hostConfig() const;
    // The running module's capsule; null (traced) when there is none.
    platform::ObjectPtr activeModule() const;

    bool fullscreen() const;
    // Stores the setting in the host's config, then asks the stage for the
    // interactive full-screen state, scaled to the screen keeping proportions,
    // for true (a refusal leaves the normal state, scaled), and for false
    // the normal state, scaled to the window.
    void setFullscreen(bool on);
    std::string quality() const;
    void setQuality(const std::string& quality);
    // A host's own setting when the host object is a host, else its config's.
    bool subtitlesOn() const;
    void setSubtitlesOn(bool on);
    // The host engine's config.musicOn, for every kind of host object.
    bool musicOn() const;
    // Through the host object when it is a host, else into its config.
    void setMusicOn(bool on);
    // Nothing to do: the app leaves only by the back key on its home screen.
    void exit() {}

    // Values the facade holds for callers; they change nothing else.
    double framerate = 12;
    double musicVolume = 1;
    platform::Record globalData;

    std::shared_ptr<Config> config() const;
    // The loaded movie of the host's medium "PAD", or null.
    platform::DisplayObjectPtr menu() const;
    // The widget of that pad module, or null.
    platform::ObjectPtr pad() const;

    std::string toString() const override { return "[object HostContainer]"; }

private:
    std::weak_ptr<ApplicationObject> _host;
};

using HostContainerPtr = std::shared_ptr<HostContainer>;

} // namespace engine
