#pragma once
#include "capsule/GameEngineCapsule.h"
#include "capsule/ModuleLoadMedia.h"
#include "engine/Engine.h"
#include "engine/medias/MediaSwf.h"
#include "engine/typeargument/ModuleCallerParameter.h"
#include "platform/core/values/Object.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {
class Runtime;
}

namespace hostforapp {

class HostForApp;

// The host's slot for one module, made anew for every change. It finds the
// module's resource in the host engine's media store and its capsule class
// in the class registry, sets the frame rate, shows the loading animation
// and the load bar in the "load_anim" layer, creates the capsule in the
// "content" layer and initialises it, and starts it once its engine is ready.
//
// The previous module is destroyed only once the new capsule's engine has
// read its data file, so a module that cannot start (missing class, pointer
// or data file) leaves the previous one running: the failure callback hears
// why, with the loading animation and the load bar gone. A loading animation
// or load bar that cannot be loaded is traced and left out.
class Module : public platform::Object {
    struct Passkey {};

public:
    using Completion = std::function<void()>;
    using Failure = std::function<void(const std::string& message)>;

    // Frame rate while a module runs when its resource gives none.
    static constexpr double DEFAULT_FPS = 12;
    // Frames of the load bar's `loadbar` clip: 0 to 100 percent.
    static constexpr int LOAD_BAR_FRAMES = capsule::LOAD_BAR_FRAMES;

    // Raises GameEngineError when the host engine has no resource of the
    // change's id, and the registry's ClassNotFoundError for an unknown class.
    static std::shared_ptr<Module> create(engine::ModuleCallerParameterPtr change,
                                          const std::shared_ptr<HostForApp>& host, engine::EnginePtr hostEngine);
    Module(Passkey, engine::ModuleCallerParameterPtr change, const std::shared_ptr<HostForApp>& host,
           engine::EnginePtr hostEngine);

    // The capsule, once created.
    capsule::GameEngineCapsulePtr swf() const;
    const std::string& id() const { return _id; }
    platform::ObjectPtr moduleMain() const { return _moduleMain; }
    double asVersion() const { return _mediaSwf->asVersion; }
    const engine::MediaSwfPtr& mediaSwf() const { return _mediaSwf; }
    const std::string& classPath() const { return _classPath; }

    // Loads and shows the module; `completion` runs once its engine is ready,
    // or `failure` once it cannot be (then nothing else follows).
    void init(Completion completion, Failure failure = nullptr);
    // The capsule's start, then the loading animation and load bar go.
    void start(Completion callback = nullptr);
    // What the capsule's start raised, when it did.
    const std::optional<std::string>& startFailure() const { return _startFailure; }
    // The change this slot carries out.
    const engine::ModuleCallerParameterPtr& change() const { return _initParams; }
    // Hands `callback` the slot's id and the capsule's section and number.
    void getConfig(const std::function<void(const platform::Record&)>& callback) const;
    // The capsule engine's Config from its start on; null before.
    const std::shared_ptr<engine::Config>& config() const { return _config; }
    bool musicOn() const;
    void setMusicOn(bool on);
    bool subtitlesOn() const;
    void setSubtitlesOn(bool on);
    // True once this change has destroyed the module it replaces.
    bool replacedPrevious() const { return _previousDestroyed; }

    // Hides the capsule, takes it off and destroys it with its engine and media.
    void destroy();

    // What a legacy-module bridge calls on the slot once its module is ready,
    // started, or showing its own loading animation (the in-app host has no
    // such bridge, so nothing here calls them).
    void moduleIsInit();
    void moduleIsStart();
    void moduleAnimIsInit();

    std::string toString() const override { return "[object Module " + _id + "]"; }

private:
    platform::Runtime& _runtime; // the host's
    using Step = void (Module::*)();
    // Loads `part` into the slot's load media, then runs `next` (without it
    // when it cannot be loaded: traced, the medium dropped).
    void loadMovie(capsule::SlotLoadMedia::Part part, const std::string& path, Step next);
    void guarded(Step step);
    void animLoad();
    void animLoaded1();
    void animLoaded2();
    // The capsule's preload percentage, none before it has a configuration.
    std::optional<double> loadedPercent() const;
    void animDestroy();
    void moduleAS3Loaded();

protected:
    void moduleAS2Loaded();

private:
    void dataFileRead();
    // `shown`: the error has reached the runtime's diagnostics already (the
    // engine's start-up reports its own), so it is only traced here.
    void fail(const std::string& message, bool shown = false);
    std::string attribute(const char* name) const;
    bool hasAttribute(const char* name) const;

    engine::MediaSwfPtr _mediaSwf;
    engine::ModuleCallerParameterPtr _initParams;
    platform::ObjectPtr _moduleMain;
    capsule::GameEngineCapsulePtr _capsule;
    Completion _callback;
    Failure _failure;
    Completion _callback_start;
    std::weak_ptr<HostForApp> _moduleController;
    engine::EnginePtr _engine;
    std::shared_ptr<engine::Config> _config;
    std::string _classPath;
    std::string _id;
    capsule::SlotLoadMedia _loadMedia;
    bool _previousDestroyed = false;
    std::optional<std::string> _startFailure;
    bool _failed = false;
};

using ModulePtr = std::shared_ptr<Module>;

} // namespace hostforapp
