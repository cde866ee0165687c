#pragma once
#include "capsule/ICapsule.h"
#include "capsule/LoadLib.h"
#include "engine/Engine.h"
#include "engine/config/ApplicationObject.h"

#include <memory>
#include <string>

namespace capsule {

// The base of every module entry class: a display container that owns an
// engine of its own, built during init.
//
// Hosted (made by a host, by class name): nothing happens until the host's
// init; the engine then starts on a copy of the host's context, in the
// module folder it was given, and the callback reports its start. On its own
// (runStandalone): the capsule is its own host and starts itself when its
// engine is ready.
class GameEngineCapsule : public engine::ApplicationObject, public ICapsule {
public:
    // The engine library movie, under the data tree (the movie extension follows).
    static constexpr const char* ENGINE_LIBRARY = "HOTE/gameEngine_as3/bin/GameEngine/library";

    GameEngineCapsule() = default;

    const std::shared_ptr<engine::Config>& config() const override { return ApplicationObject::config(); }
    void setConfig(std::shared_ptr<engine::Config> config) override { ApplicationObject::setConfig(std::move(config)); }
    const std::shared_ptr<engine::HostContainer>& host() const override { return ApplicationObject::host(); }
    // The capsule's engine; null before init.
    const engine::EnginePtr& engine() const { return _engine; }

    void init(const CapsuleInitOptions& options = {}) override;
    // Adds the capsule to `parent` and starts it on its own, as the root of a
    // movie that runs by itself.
    void runStandalone(platform::Runtime& runtime, const platform::ContainerPtr& parent);
    bool inHost() const { return _inHost; }
    // The runtime the capsule plays in.
    platform::Runtime& runtime() const;

    // Nothing in this base; module entry classes begin, pause and resume here.
    void start(const platform::Value& = platform::Value::null()) override {}
    void sleep() override {}
    void wake() override {}
    // Destroys the engine (its sounds stop, its media go); the engine
    // library stays registered. Entry classes release their logic first.
    void destroy() override;

    // The address of the capsule's own movie: none for a capsule made in
    // code, the movie file's for the root of a loaded movie (its host says).
    virtual std::string movieUrl() const { return _movieUrl; }
    void setMovieUrl(std::string url) { _movieUrl = std::move(url); }
    // The engine library path for this start (movie extension included).
    std::string engineLibraryPath() const;

    // Start-up reports the data file read here when the host asked for it.
    bool offersOnConfigLoaded() const override { return static_cast<bool>(_initParams.dataFileRead); }
    void onConfigLoaded(std::function<void()> next) override;

    const char* className() const override { return "GameEngineCapsule"; }
    std::string toString() const override { return "[object GameEngineCapsule]"; }

private:
    void loadEngine();
    void engineLoaded();
    void initAsHost();
    void initAsChild();
    void initEnd();
    engine::Engine::ErrorCallback errorCallback();

    engine::EnginePtr _engine;
    std::function<void()> _callback;
    bool _inHost = true;
    // The runtime of a standalone capsule, its own host; a hosted one plays
    // in its host context's.
    platform::Runtime* _standaloneRuntime = nullptr;
    CapsuleInitOptions _initParams;
    LoadLibPtr _engineLib;
    std::shared_ptr<platform::Record> _contextInitParams;
    std::string _movieUrl;
};

using GameEngineCapsulePtr = std::shared_ptr<GameEngineCapsule>;

} // namespace capsule
