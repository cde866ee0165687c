#pragma once
#include "engine/Context.h"
#include "engine/Engine.h"
#include "engine/HostContainer.h"
#include "engine/config/ApplicationObject.h"
#include "engine/config/HostConfig.h"
#include "hostforapp/Module.h"
#include "platform/core/values/Geometry.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace hostforapp {

// The in-app host: a display container with a host engine of its own on
// "config.xml", one module at a time in that engine's "content" layer. It
// turns change requests into module ids, announces each change with the
// cancelable HostEvent "ON_MODULE_CHANGE", and pauses and wakes the active
// module. It is the host object behind every HostContainer of its engines.
//
// One change at a time: a request made while a change is under way is
// refused (traced). A module that cannot start is announced to the host's
// owner by an ErrorEvent "error" on the host, whose text names the module
// and the file. The previous module, when it still runs, is told so
// (`moduleChangeFailed`) and takes input again; when it is gone already,
// the host goes back to it, once. A module that becomes ready while the
// host is paused starts asleep, for the host's wake.
class HostForApp : public engine::ApplicationObject {
    struct Passkey {};

public:
    static constexpr const char* CONFIG_XML = "config.xml";

    // Adds the new host as the last child of `parent`.
    static std::shared_ptr<HostForApp> create(const platform::ContainerPtr& parent);
    explicit HostForApp(Passkey) {}

    // Builds the host context and engine; `callback` runs once the engine is
    // ready and the pad is placed. The host must be on the stage.
    void init(std::function<void()> callback);

    // A module id, or a request with `id`, or with `codeRub` and `numMod`
    // (and further keys such as `label`), or with `numMod` alone. Raises the
    // slot's errors: no resource of that id, or no class of that name.
    void changeModule(const platform::Record& params) override;
    void changeModule(const std::string& id);
    // true: the active module sleeps; false: it wakes; none: the opposite of now.
    void pause(std::optional<bool> paused = std::nullopt);
    // Destroys the active slot without clearing activeModule.
    void activeModuleDestroy();
    // A host-level loading animation: this host never holds one.
    platform::DisplayObjectPtr load_anim() const { return nullptr; }
    // True while a change is under way (announced, or its module loading).
    bool changing() const { return _changing || _announcing; }

    // The host engine; null before init.
    const engine::EnginePtr& hostEngine() const { return _engine; }

    bool isPaused = false;
    std::shared_ptr<engine::HostConfig> hostConfig;
    ModulePtr activeModule;
    platform::Rect stageBounds;
    platform::DisplayObjectPtr pad;

    // What the engine's start-up and the host facades ask of a host object.
    bool isHost() const override { return true; }
    std::optional<std::string> configXMLPath() const override { return _configXMLPath; }
    bool offersHostConfig() const override { return true; }
    void setHostConfig(std::shared_ptr<engine::HostConfig> config) override { hostConfig = std::move(config); }
    bool offersChangeModule() const override { return true; }
    // The active module's capsule (activeModule's swf), or null.
    platform::ObjectPtr activeCapsule() const override;
    void setMusicOn(bool on) override;

    const char* className() const override { return "HostForApp"; }
    std::string toString() const override { return "[object HostForApp]"; }

private:
    void engineInitialised();
    void moduleReady(const ModulePtr& slot);
    void moduleFailed(const ModulePtr& slot, const std::string& message);
    // The failure of `slot`'s change, told to the owner and to the module
    // that runs on, or followed by the change back to the module it left.
    void changeFailed(const ModulePtr& slot, const std::string& message);
    // The active capsule's sleep or wake; its errors are traced and dropped.
    void pauseActive(bool paused);
    void reportToOwner(const std::string& message);

    std::string _configXMLPath = CONFIG_XML;
    engine::EnginePtr _engine;
    std::function<void()> initCallback;
    engine::ContextPtr capsuleContext;
    ModulePtr _changing;
    bool _announcing = false;
    // While the host goes back to the module a failed change left.
    bool _goingBack = false;
};

using HostForAppPtr = std::shared_ptr<HostForApp>;

} // namespace hostforapp
