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
#include <string_view>

namespace launcher {

class CapsuleAlgo;
class HoteAS2;

// The launcher's slot for one module, made anew for every module opened.
//
// A modern module (`asVersion` 3) is a capsule movie: the slot shows a load
// animation (unless the first module rides on the host load animation) and
// the load bar in "load_anim", loads the module's movie, whose root is the
// capsule, and initialises it with the launcher's context. The previous
// module is destroyed once the new capsule's engine has read its data file,
// so one that cannot start leaves the previous one running; the same module
// opened again goes first, as the two share their movie.
//
// A legacy module is run by the legacy host over the bridge: the slot asks
// it to set the module and stands for it with a proxy clip (see LegacyProxy).
//
// Every failure is handed to the failure callback once, after the slot has
// taken away its load animation, its load bar and its capsule.
class Module : public platform::Object {
public:
    using Completion = std::function<void()>;
    using Failure = std::function<void(const std::string& message)>;
    using IdentityCallback = std::function<void(const platform::Record& identity)>;

    static constexpr double DEFAULT_FPS = 12;
    static constexpr int LOAD_BAR_FRAMES = capsule::LOAD_BAR_FRAMES;

    // Raises GameEngineError when the host engine has no resource of the
    // request's id.
    Module(engine::ModuleCallerParameterPtr request, const std::shared_ptr<CapsuleAlgo>& controller,
           std::shared_ptr<HoteAS2> bridge);

    // Frame rate, then the modern or the legacy opening. `completion` is the
    // ready callback of a modern module (a legacy one's ready report reaches
    // the controller through the bridge).
    void init(Completion completion, Failure failure);
    void start(Completion callback = nullptr);
    void getConfig(IdentityCallback callback);
    bool musicOn() const;
    void setMusicOn(bool on);
    bool subtitlesOn() const;
    void setSubtitlesOn(bool on);
    // Takes the module off and ends it; a second call does nothing.
    void destroy();

    const platform::ObjectPtr& moduleMain() const { return _moduleMain; }
    const std::string& id() const { return _id; }
    double asVersion() const { return _media->asVersion; }
    bool isLegacy() const { return _media->asVersion != 3; }
    const engine::MediaSwfPtr& mediaSwf() const { return _media; }
    const std::shared_ptr<engine::Config>& config() const { return _config; }
    const engine::ModuleCallerParameterPtr& request() const { return _request; }
    // The module's capsule (modern), null before its movie loads.
    const capsule::GameEngineCapsulePtr& capsule() const { return _capsule; }
    // The `Resource` attribute, "" when absent.
    std::string attribute(const char* name) const;
    bool hasAttribute(const char* name) const;
    // What `padShow` says: absent or "true" shows the menu.
    bool padShow() const;
    static bool padShowOf(bool given, std::string_view value) { return !given || value == "true"; }
    bool destroyed() const { return _destroyed; }

    // What the bridge reports of a legacy module (no caller in the launcher:
    // the controller hears the bridge directly).
    void moduleIsInit();
    void moduleIsStart();
    void moduleAnimIsInit();

    std::string toString() const override { return "[object Module " + _id + "]"; }

private:
    using Step = void (Module::*)();
    void openModern();
    void openLegacy();
    void loadMedia(capsule::SlotLoadMedia::Part part, const std::string& path, Step next);
    void loadBarRequested();
    void loadMediaReady();
    void movieLoaded();
    void dataFileRead();
    // The capsule's preload percentage, none before it has a configuration.
    std::optional<double> loadedPercent() const;
    void removeLoadMedia();
    void fail(const std::string& message, bool reported = false);
    void guarded(Step step);

    engine::MediaSwfPtr _media;
    engine::ModuleCallerParameterPtr _request;
    platform::ObjectPtr _moduleMain;
    Completion _initCallback;
    Failure _failure;
    Completion _startCallback;
    IdentityCallback _identityCallback;
    std::weak_ptr<CapsuleAlgo> _controller;
    std::shared_ptr<HoteAS2> _bridge;
    engine::EnginePtr _engine;
    std::shared_ptr<engine::Config> _config;
    capsule::GameEngineCapsulePtr _capsule;
    platform::EventHandler _movieError;
    std::string _id;
    capsule::SlotLoadMedia _loadMedia;
    bool _failed = false;
    bool _destroyed = false;
    bool _previousDestroyed = false;
    // This slot asked for the module's movie (so its end is this slot's to make).
    bool _movieRequested = false;
};

using ModulePtr = std::shared_ptr<Module>;

} // namespace launcher
