#include "engine/Engine.h"

#include "engine/HostContainer.h"
#include "engine/init/EngineInit.h"
#include "engine/managers/MediasManager.h"
#include "engine/medias/MediaImage.h"
#include "engine/medias/MediaSwf.h"
#include "engine/medias/MediaVideo.h"
#include "engine/typeargument/ModuleCallerParameter.h"
#include "platform/core/runtime/Trace.h"

namespace engine {

std::shared_ptr<Engine> Engine::create(ReadyCallback callback, ContextPtr context, ErrorCallback onError) {
    auto engine = std::make_shared<Engine>(Passkey{}, std::move(callback), std::move(context), std::move(onError));
    engine->init();
    return engine;
}

Engine::Engine(Passkey, ReadyCallback callback, ContextPtr context, ErrorCallback onError)
    : _callback(std::move(callback)), _onError(std::move(onError)) {
    _config->context = std::move(context);
    auto caller = _config->context ? _config->context->callerParameters() : nullptr;
    platform::trace("callerParameters", caller ? platform::Value(caller) : platform::Value::null());
}

Engine::~Engine() = default;

void Engine::init() {
    std::weak_ptr<Engine> weak = self<Engine>();
    auto ready = [weak] {
        auto engine = weak.lock();
        if (!engine) return;
        engine->_startup.reset();
        if (engine->_callback) engine->_callback();
    };
    auto failed = [weak](const GameEngineError& error) {
        auto engine = weak.lock();
        if (engine && engine->_onError) engine->_onError(error);
    };
    _startup = std::make_shared<EngineInit>(ready, self<Engine>(), failed);
    _startup->start();
    _levelCZ = _config->APP.lock();
    nextClickTime() = clockNow();
}

void Engine::destroy() {
    platform::trace("destroy");
    cursorDestroy();
    _startup.reset();
    _callback = nullptr;
    _onError = nullptr;
    if (_config->mediasManager) {
        stopAllSounds();
        _config->mediasManager->destroy();
    }
}

void Engine::logValues(const platform::List& values) {
    if (!_config->logs) _config->logs = std::make_shared<tools::Log>();
    std::string entry;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) entry += ",";
        entry += values[i].toText();
    }
    _config->logs->addLog(entry);
}

void Engine::logsTrace() const {
    if (_config->logs) platform::trace(_config->logs->toString());
}

std::shared_ptr<HostContainer> Engine::host() const {
    auto app = _config->APP.lock();
    if (!app && _config->context) app = _config->context->data.lock();
    return app ? app->host() : nullptr;
}

platform::ObjectPtr Engine::pad() const {
    auto h = host();
    return h ? h->pad() : nullptr;
}

platform::DisplayObjectPtr Engine::menu() const {
    auto h = host();
    return h ? h->menu() : nullptr;
}

platform::Value Engine::changeModuleCallerParams() const {
    auto& context = _config->context;
    if (!context || !context->initParams) return platform::Value::null();
    platform::Value v = context->initParams->get("changeModuleCallerParams");
    return v.isAbsent() ? platform::Value::null() : v;
}

bool Engine::fullscreen() const {
    auto h = host();
    return h ? h->fullscreen() : _config->fullscreen;
}

void Engine::setFullscreen(bool on) {
    if (auto h = host()) h->setFullscreen(on);
    else _config->fullscreen = on;
}

void Engine::setFrameRate(double fps) {
    auto s = stage.lock();
    if (!s) return;
    const double rate = fps == -1 ? _config->frameRateOriginal : fps;
    // A bad rate (a data file's `fps` of 0, below 0 or no number) keeps the
    // current one: it must not end the module change that asked for it.
    if (!(rate > 0) || !std::isfinite(rate)) {
        platform::trace("setFrameRate: ignored frame rate", rate);
        return;
    }
    s->setFrameRate(rate);
}

MediaPtr Engine::getMedia(platform::Record& options) {
    const platform::Value callback = options.get("callback");
    auto answer = [callback](const MediaPtr& media) {
        if (callback.isFunction()) callback.call({media ? platform::Value(media) : platform::Value::null()});
    };
    auto& store = _config->mediasManager;
    if (!store) {
        answer(nullptr);
        return nullptr;
    }
    const std::string id = options.get("id").toText();
    const bool initIfNotReady = options.get("initIfNotReady") == platform::Value(true);
    // The load's callback holds the medium weakly: the medium holds the callback.
    auto load = [&](const MediaPtr& media) {
        std::weak_ptr<Media> weak = media;
        store->initMedias({id}, [weak, answer] { answer(weak.lock()); });
    };

    MediaPtr media = store->getMedias(id);
    if (!media) {
        if (options.get("type").isNothing()) {
            answer(nullptr);
            return nullptr;
        }
        store->addMedias(options);
        media = store->getMedias(id);
        if (initIfNotReady) load(media);
        else answer(media);
        return media;
    }
    if (!media->isReady && initIfNotReady) {
        load(media);
        return media;
    }
    answer(media);
    return media;
}

MediaPtr Engine::storedMedia(const std::string& id) const {
    return _config->mediasManager ? _config->mediasManager->getMedias(id) : nullptr;
}

std::string Engine::mediaIdFor(const char* prefix, const std::string& code) const {
    return std::string(prefix) + _config->moduleName + "_" + code;
}

namespace {
template <class M>
std::shared_ptr<M> byCode(Engine& engine, const std::string& id, platform::Record& options) {
    options.set("id", id);
    return std::dynamic_pointer_cast<M>(engine.getMedia(options));
}
} // namespace

std::shared_ptr<MediaSwf> Engine::getMediaSwf(const std::string& code) {
    platform::Record options;
    return getMediaSwf(code, options);
}

std::shared_ptr<MediaSwf> Engine::getMediaSwf(const std::string& code, platform::Record& options) {
    return byCode<MediaSwf>(*this, mediaIdFor("A_", code), options);
}

std::shared_ptr<MediaImage> Engine::getMediaImage(const std::string& code) {
    platform::Record options;
    return getMediaImage(code, options);
}

std::shared_ptr<MediaImage> Engine::getMediaImage(const std::string& code, platform::Record& options) {
    return byCode<MediaImage>(*this, mediaIdFor("I_", code), options);
}

std::shared_ptr<MediaVideo> Engine::getMediaVideo(const std::string& code) {
    platform::Record options;
    return getMediaVideo(code, options);
}

std::shared_ptr<MediaVideo> Engine::getMediaVideo(const std::string& code, platform::Record& options) {
    return byCode<MediaVideo>(*this, mediaIdFor("V_", code), options);
}

void Engine::destroyMedia(const std::string& id) {
    if (_config->mediasManager) _config->mediasManager->destroyMedia(id);
}

} // namespace engine
