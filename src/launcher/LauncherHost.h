#pragma once
#include "engine/Context.h"
#include "engine/Engine.h"
#include "engine/config/ApplicationObject.h"
#include "engine/config/HostConfig.h"
#include "platform/core/values/Value.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class Runtime;
}

namespace launcher {

class CapsuleAlgo;

// The launcher's document object: a display object on the stage that owns
// the host engine, started on "config.xml" with a root context whose
// `urlParameters` hold the start parameters ("ModuleId"). Once that engine
// is ready it makes the launcher controller and keeps it for the run. Every
// HostContainer of the launcher's engines wraps it: it forwards module
// changes, the active module and the music and subtitles switches to the
// controller.
class LauncherHost : public engine::ApplicationObject {
    struct Passkey {};

public:
    static constexpr const char* CONFIG_XML = "config.xml";

    // Adds the new host as the last child of `parent`; it plays in `runtime`,
    // which outlives it.
    static std::shared_ptr<LauncherHost> create(platform::Runtime& runtime, const platform::ContainerPtr& parent,
                                                platform::Record startParameters = {});
    LauncherHost(Passkey, platform::Runtime& runtime, platform::Record startParameters)
        : _runtime(runtime), _startParameters(std::move(startParameters)) {}

    platform::Runtime& runtime() const { return _runtime; }

    // Starts the host engine; once it is ready, `ready` runs (when given) and
    // the controller is made, unless `makeController` is false (tests of the
    // parts the controller uses).
    void init(std::function<void()> ready = nullptr, bool makeController = true);

    const engine::EnginePtr& engine() const { return _engine; }
    const std::shared_ptr<CapsuleAlgo>& controller() const { return _controller; }

    // The slots the controller writes: its change operation and its copy of
    // the host settings.
    std::function<void(const platform::Record&)> changeModuleSlot;
    std::shared_ptr<engine::HostConfig> hostConfig;

    bool isHost() const override { return true; }
    std::optional<std::string> configXMLPath() const override { return std::string(CONFIG_XML); }
    bool offersHostConfig() const override { return true; }
    void setHostConfig(std::shared_ptr<engine::HostConfig> config) override { hostConfig = std::move(config); }
    bool offersChangeModule() const override { return true; }
    void changeModule(const platform::Record& request) override;
    platform::ObjectPtr activeCapsule() const override;
    bool subtitlesOn() const override;
    void setSubtitlesOn(bool on) override;
    void setMusicOn(bool on) override;

    const char* className() const override { return "LauncherHost"; }
    std::string toString() const override { return "[object LauncherHost]"; }

private:
    void engineReady();

    platform::Runtime& _runtime;
    platform::Record _startParameters;
    engine::ContextPtr _context;
    engine::EnginePtr _engine;
    std::shared_ptr<CapsuleAlgo> _controller;
    std::function<void()> _ready;
    bool _makeController = true;
};

using LauncherHostPtr = std::shared_ptr<LauncherHost>;

} // namespace launcher
