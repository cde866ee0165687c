/*
 * Brings up a module's own engine in two steps: LoadLib makes sure the engine class is there, then
 * an Engine is created on a context built for this capsule. _inHost, true until runStandalone()
 * clears it, chooses the library path, the runtime and the context. A hosted capsule ends its
 * start-up by calling the host's callback, a standalone one by calling its own start(). The
 * callbacks given to the loader and the engine hold the capsule weakly and do nothing once it is
 * gone.
 */
#include "capsule/GameEngineCapsule.h"

#include "engine/HostContainer.h"
#include "engine/config/DataFiles.h"
#include "engine/typeargument/ModuleCallerParameter.h"
#include "platform/core/runtime/Trace.h"
#include "tools/GlobalesFunctions.h"

namespace capsule {

void GameEngineCapsule::init(const CapsuleInitOptions& options) {
    _initParams = options;
    // Never null from here on, as initAsHost() writes into it; a record given by the host is
    // shared, not copied.
    _contextInitParams = options.initParams ? options.initParams : std::make_shared<platform::Record>();
    loadEngine();
}

void GameEngineCapsule::runStandalone(platform::Runtime& runtime, const platform::ContainerPtr& parent) {
    _inHost = false;
    _standaloneRuntime = &runtime;
    parent->addChild(self<GameEngineCapsule>());
    // The flag and the runtime must be set before this call, because init() already asks for both
    // through loadEngine().
    init();
}

std::string GameEngineCapsule::engineLibraryPath() const {
    std::string path;
    if (_inHost) {
        // Beside the host's own folder ("" for the in-app host: the content root).
        const std::string hostPath = _initParams.context ? _initParams.context->path : "";
        path = engine::joinEnginePath(tools::GlobalesFunctions::getDirectoryPathOfFile(hostPath),
                                      "DATA/" + std::string(ENGINE_LIBRARY));
    } else {
        // A standalone host gets "DATA/HOTE/gameEngine_as3/bin/GameEngine/library" plus the
        // extension; otherwise "../../" takes the place of "DATA/".
        path = (isHost() ? "DATA/" : "../../") + std::string(ENGINE_LIBRARY);
    }
    return path + std::string(engine::kMovieExtension);
}

void GameEngineCapsule::loadEngine() {
    std::weak_ptr<GameEngineCapsule> weak = self<GameEngineCapsule>();
    // When the engine class is already registered, engineLoaded() runs inside create(), while
    // _engineLib is still unset. The "app" entry refers to the capsule itself, so LoadLib has to
    // drop the record once it has its answer.
    _engineLib = LoadLib::create(
        runtime(), LoadLib::ENGINE_CLASS, engineLibraryPath(),
        [weak] {
            if (auto capsule = weak.lock()) capsule->engineLoaded();
        },
        platform::Record{{"app", platform::Value(self<GameEngineCapsule>())}},
        [failed = errorCallback()](const std::string& message) { failed(engine::GameEngineError(message)); });
}

void GameEngineCapsule::engineLoaded() {
    if (_inHost) initAsChild();
    else initAsHost();
}

engine::Engine::ErrorCallback GameEngineCapsule::errorCallback() {
    std::weak_ptr<GameEngineCapsule> weak = self<GameEngineCapsule>();
    return [weak](const engine::GameEngineError& error) {
        auto capsule = weak.lock();
        // A copy: the host may destroy the capsule as it hears the failure.
        auto failed = capsule ? capsule->_initParams.failed : nullptr;
        if (failed) failed(error);
    };
}

platform::Runtime& GameEngineCapsule::runtime() const {
    if (_inHost) {
        // Thrown as early as init(), since loadEngine() needs the runtime to create the LoadLib.
        if (!_initParams.context) throw engine::GameEngineError("a hosted capsule was given no host context");
        return _initParams.context->runtime();
    }
    return *_standaloneRuntime;
}

void GameEngineCapsule::initAsHost() {
    auto context = std::make_shared<engine::Context>();
    context->setRuntime(runtime());
    context->urlParameters = std::make_shared<platform::Record>();
    context->makeRoot();
    context->path = movieUrl();
    context->data = std::static_pointer_cast<engine::ApplicationObject>(self<GameEngineCapsule>());
    _contextInitParams->set("callerParameters",
                            platform::Value(std::make_shared<engine::ModuleCallerParameter>()));
    context->initParams = _contextInitParams;
    setHost(std::make_shared<engine::HostContainer>(
        std::static_pointer_cast<engine::ApplicationObject>(self<GameEngineCapsule>())));
    std::weak_ptr<GameEngineCapsule> weak = self<GameEngineCapsule>();
    _engine = engine::Engine::create(
        [weak] {
            if (auto capsule = weak.lock()) capsule->start();
        },
        context, errorCallback());
}

void GameEngineCapsule::initAsChild() {
    _callback = _initParams.callback;
    auto copy = std::make_shared<engine::Context>();
    if (_initParams.context) copy->fromObj(*_initParams.context);
    // The context holds its data weakly, so the host object is locked here to build the container.
    setHost(std::make_shared<engine::HostContainer>(copy->data.lock()));

    auto own = std::make_shared<engine::Context>();
    own->setHostContext(copy);
    own->path = _initParams.modulePath ? *_initParams.modulePath : movieUrl();
    own->data = std::static_pointer_cast<engine::ApplicationObject>(self<GameEngineCapsule>());
    own->initParams = _contextInitParams;
    std::weak_ptr<GameEngineCapsule> weak = self<GameEngineCapsule>();
    _engine = engine::Engine::create(
        [weak] {
            if (auto capsule = weak.lock()) capsule->initEnd();
        },
        own, errorCallback());
}

void GameEngineCapsule::initEnd() {
    if (_callback) _callback();
}

void GameEngineCapsule::onConfigLoaded(std::function<void()> next) {
    // A copy: the host may destroy the capsule as it hears of the read.
    auto read = _initParams.dataFileRead;
    // Nothing of the capsule is touched after this call: `read` and `next` are both the function's
    // own, so they outlive a capsule destroyed by its host.
    if (read) read();
    next();
}

void GameEngineCapsule::destroy() {
    // The host's functions go first, so that nothing the engine does while it is destroyed can
    // reach the host. errorCallback() looks up `failed` at the time of the error and then finds
    // none.
    _callback = nullptr;
    _initParams.callback = nullptr;
    _initParams.dataFileRead = nullptr;
    _initParams.failed = nullptr;
    if (_engine) _engine->destroy();
    if (_engineLib) _engineLib->destroy();
}

} // namespace capsule
