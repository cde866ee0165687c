/*
 * Starts and tears down an engine, and holds the facade operations that do more than forward
 * inline to a component. Construction only stores the callbacks and the context; start-up then
 * runs in a second step, and its result comes back through weak callbacks. Host-dependent
 * operations ask the host facade first and fall back to null or to the Config.
 */
#include "engine/Engine.h"

#include "engine/HostContainer.h"
#include "engine/init/EngineInit.h"
#include "engine/managers/MediasManager.h"
#include "engine/medias/MediaImage.h"
#include "engine/medias/MediaSwf.h"
#include "engine/medias/MediaVideo.h"
#include "engine/timelines/Timeline.h"
#include "engine/typeargument/ModuleCallerParameter.h"
#include "platform/core/runtime/Trace.h"

#include <cmath>

namespace engine {

std::shared_ptr<Engine> Engine::create(ReadyCallback callback, ContextPtr context, ErrorCallback onError) {
    auto engine = std::make_shared<Engine>(Passkey{}, std::move(callback), std::move(context), std::move(onError));
    // Kept out of the constructor because init takes shared and weak pointers to this engine,
    // which exist only once make_shared has returned.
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
    // Weak, because the engine owns the start-up that receives these callbacks: a strong capture
    // would let the two keep each other alive.
    std::weak_ptr<Engine> weak = self<Engine>();
    auto ready = [weak] {
        // The locked pointer also keeps the engine alive until the host's callback returns, even
        // if that callback drops the host's last reference.
        auto engine = weak.lock();
        if (!engine) return;
        engine->_startup.reset();
        if (engine->_callback) engine->_callback();
    };
    // Unlike the ready path, a failure leaves the start-up object held until destroy or the
    // engine's own end.
    auto failed = [weak](const GameEngineError& error) {
        auto engine = weak.lock();
        if (engine && engine->_onError) engine->_onError(error);
    };
    _startup = std::make_shared<EngineInit>(ready, self<Engine>(), failed);
    _startup->start();
    _comments.start();
}

void Engine::destroy() {
    platform::trace("destroy");
    cursorDestroy();
    // Start-up and both callbacks go before the media, so nothing reports to the host while the
    // store is being emptied.
    _startup.reset();
    _callback = nullptr;
    _onError = nullptr;
    // The manager can still be null when the engine is destroyed early in start-up. Sounds are
    // stopped first, while the store still holds them.
    if (_config->mediasManager) {
        stopAllSounds();
        _config->mediasManager->destroy();
    }
}

// The log is created by the first entry, so logsTrace writes nothing before that. Values "a" and
// "b" give the entry "a,b"; an empty list still adds an empty entry.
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

// Needs a context, which the constructor does not check; throws GameEngineError when neither that
// context nor its host has a runtime.
platform::Runtime& Engine::runtime() const { return _config->context->runtime(); }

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
    // A missing key is turned into null, so callers have one empty case to test.
    platform::Value v = context->initParams->get("changeModuleCallerParams");
    return v.isAbsent() ? platform::Value::null() : v;
}

bool Engine::fullscreen() const {
    auto h = host();
    return h ? h->fullscreen() : _config->fullscreen;
}

// With a host the Config flag is neither read nor written, so setter and getter must keep choosing
// between the two in the same way.
void Engine::setFullscreen(bool on) {
    if (auto h = host()) h->setFullscreen(on);
    else _config->fullscreen = on;
}

void Engine::setFrameRate(double fps) {
    auto s = stage.lock();
    if (!s) return;
    // -1 is replaced before the range check, otherwise it would be refused as negative. With an
    // original rate of 25, -1 gives 25, 12 gives 12, and 0 is ignored.
    const double rate = fps == -1 ? _config->frameRateOriginal : fps;
    // A bad rate (a data file's `fps` of 0, below 0 or no number) keeps the
    // current one: it must not end the module change that asked for it.
    if (!(rate > 0) || !std::isfinite(rate)) {
        // Written as !(rate > 0) because a comparison with not-a-number is false: rate <= 0 would
        // let it through.
        platform::trace("setFrameRate: ignored frame rate", rate);
        return;
    }
    s->setFrameRate(rate);
}

std::shared_ptr<MediaSwf> Engine::getMediaSwf(const std::string& code) {
    // The record only receives the id that the lookup writes and is then dropped; a caller that
    // wants the id or has options passes its own.
    platform::Record options;
    return getMediaSwf(code, options);
}

std::shared_ptr<MediaSwf> Engine::getMediaSwf(const std::string& code, platform::Record& options) {
    return _media.byCode<MediaSwf>("A_", code, options);
}

std::shared_ptr<MediaImage> Engine::getMediaImage(const std::string& code) {
    platform::Record options;
    return getMediaImage(code, options);
}

std::shared_ptr<MediaImage> Engine::getMediaImage(const std::string& code, platform::Record& options) {
    return _media.byCode<MediaImage>("I_", code, options);
}

std::shared_ptr<MediaVideo> Engine::getMediaVideo(const std::string& code) {
    platform::Record options;
    return getMediaVideo(code, options);
}

std::shared_ptr<MediaVideo> Engine::getMediaVideo(const std::string& code, platform::Record& options) {
    return _media.byCode<MediaVideo>("V_", code, options);
}

bool Engine::hasLabel(const platform::MovieClipPtr& clip, const std::string& name) const {
    return Timeline::hasLabel(clip, name);
}

std::optional<platform::FrameLabel> Engine::getFrameLabelByName(const platform::MovieClipPtr& clip,
                                                                const std::string& name) const {
    return Timeline::getFrameLabelByName(clip, name);
}

std::optional<platform::FrameLabel> Engine::getFrameLabel(const platform::MovieClipPtr& clip, int frame) const {
    return Timeline::getFrameLabel(clip, frame);
}

void Engine::setSubtitles(bool on) {
    _config->subtitlesOn = on;
    _comments.setSubtitleBandVisible(on);
}

} // namespace engine
