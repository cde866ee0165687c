/*
 * Runs one module slot from its request to its end. A modern opening is a chain in which the load
 * animation, the load bar, the movie and the capsule each lead to the next by callback; a legacy
 * opening is handed to the bridge in one step. Exceptions in these steps pass through guarded to
 * fail, which clears the slot and tells the caller. The flags _failed and _destroyed stop late
 * callbacks, and the controller is held weakly and locked anew wherever it is needed.
 */
#include "launcher/Module.h"

#include "capsule/ModuleLoadMedia.h"
#include "engine/config/Config.h"
#include "engine/config/DataFiles.h"
#include "engine/errors/GameEngineError.h"
#include "launcher/CapsuleAlgo.h"
#include "launcher/HoteAS2.h"
#include "launcher/LegacyProxy.h"
#include "platform/core/display/Stage.h"
#include "platform/core/runtime/Runtime.h"
#include "platform/core/runtime/Trace.h"
#include "tools/GlobalesFunctions.h"

#include <cmath>

namespace launcher {

// The initialisers depend on the order of the members in the class: _request is filled before _id
// reads it, and _id before _loadMedia takes it. The controller must not be null, as its engine is
// fetched here. A request without an id is looked up as "null".
Module::Module(engine::ModuleCallerParameterPtr request, const std::shared_ptr<CapsuleAlgo>& controller,
               std::shared_ptr<HoteAS2> bridge)
    : _request(std::move(request)), _controller(controller), _bridge(std::move(bridge)), _engine(controller->engine()),
      _id(_request->id ? *_request->id : "null"), _loadMedia(_id) {
    platform::Record lookup{{"id", _id}};
    // A resource of this id that is no MediaSwf fails the cast and counts as not found.
    _media = std::dynamic_pointer_cast<engine::MediaSwf>(_engine->getMedia(lookup));
    if (!_media) throw engine::GameEngineError::moduleInfoNotFound(_id);
    _moduleMain = _media->swf;
}

bool Module::hasAttribute(const char* name) const { return capsule::hasModuleAttribute(*_media, name); }
std::string Module::attribute(const char* name) const { return capsule::moduleAttribute(*_media, name); }
// An absent attribute shows the menu; a present one must be exactly "true", so "" or "TRUE" hides
// it.
bool Module::padShow() const { return padShowOf(hasAttribute("padShow"), attribute("padShow")); }

// The extra reference outlives the catch block, because the failure callback run by fail may drop
// the last other owner of the slot.
void Module::guarded(Step step) {
    auto keep = self<Module>();
    try {
        (this->*step)();
    } catch (const std::exception& e) {
        fail(e.what());
    }
}

void Module::init(Completion completion, Failure failure) {
    // Both callbacks are stored before the opening, since a step can fail before init returns. The
    // frame rate is set outside guarded, so an exception there reaches the caller.
    _initCallback = std::move(completion);
    _failure = std::move(failure);
    _engine->setFrameRate(capsule::moduleFrameRate(*_media, DEFAULT_FPS));
    guarded(isLegacy() ? &Module::openLegacy : &Module::openModern);
}

// ---- modern modules

void Module::openModern() {
    auto controller = _controller.lock();
    if (!controller) return;
    controller->maskShow();
    if (controller->load_anim() && controller->launchFirstModule) {
        // The first module rides on the host load animation.
        controller->launchFirstModule = false;
        loadBarRequested();
        return;
    }
    // Kept optional so that loadAnimPath can tell an absent attribute from one that is present but
    // empty.
    std::optional<std::string> choice;
    if (hasAttribute("loadAnim")) choice = attribute("loadAnim");
    loadMedia(capsule::SlotLoadMedia::Part::Anim,
              engine::loadAnimPath(choice, _media->path, _id, _engine->config()->modulePath),
              &Module::loadBarRequested);
}

void Module::loadBarRequested() {
    loadMedia(capsule::SlotLoadMedia::Part::Bar, engine::loadBarPath(_engine->config()->modulePath),
              &Module::loadMediaReady);
}

// A load medium that cannot be loaded stops the opening (the store reports
// its file); the previous module still runs then.
void Module::loadMedia(capsule::SlotLoadMedia::Part part, const std::string& path, Step next) {
    std::weak_ptr<Module> weak = self<Module>();
    // The first callback says whether the slot still wants the result. The other two use the
    // locked slot directly, so they count on that answer having been true.
    _loadMedia.load(
        *_engine, part, path,
        [weak] {
            auto module = weak.lock();
            return module && !module->_failed;
        },
        [weak, next] { weak.lock()->guarded(next); },
        [weak](const std::string& text) { weak.lock()->fail(text, /*reported=*/true); });
}

void Module::loadMediaReady() {
    auto layer = _engine->config()->layers.at("load_anim");
    const auto& anim = _loadMedia.anim;
    if (anim && anim->swf) {
        anim->swf->setVisible(true);
        capsule::showLoadAnim(anim, layer);
        if (anim->swfContent) anim->swfContent->gotoAndPlay(1);
    }
    if (_loadMedia.bar && _loadMedia.bar->swf) _loadMedia.bar->swf->setVisible(true);
    _loadMedia.showBar(layer, _engine->stage.lock(), [this] { return loadedPercent(); });
    auto controller = _controller.lock();
    // The same module opened again shares its movie with the slot it
    // replaces: that one goes first.
    if (controller && controller->activeSlot() && controller->activeSlot()->id() == _id) {
        controller->activeModuleDestroy();
        // Both slots use one medium, and the old slot's destroy ends it; done after the init
        // below, that would end the movie just asked for. The flag keeps dataFileRead from
        // destroying the active module a second time.
        _previousDestroyed = true;
    }
    std::weak_ptr<Module> weak = self<Module>();
    // Set before init, so that a failure during the load already lets destroy end the medium.
    _movieRequested = true;
    _movieError = _media->on(platform::ErrorEvent::IO_ERROR, [weak](platform::Event& e) {
        auto* error = dynamic_cast<platform::ErrorEvent*>(&e);
        if (auto module = weak.lock()) module->fail(error ? error->text() : "input/output error", true);
    });
    _media->init([weak] {
        if (auto module = weak.lock()) module->guarded(&Module::movieLoaded);
    });
}

// _capsule is set only in movieLoaded, so there is no percentage while the movie itself is still
// loading.
std::optional<double> Module::loadedPercent() const {
    auto cfg = _capsule ? _capsule->config() : nullptr;
    return cfg ? std::optional<double>(cfg->loadedBytes) : std::nullopt;
}

void Module::movieLoaded() {
    if (_failed || _destroyed) return;
    if (_movieError) _media->removeEventListener(platform::ErrorEvent::IO_ERROR, _movieError);
    _movieError.reset();
    _capsule = std::dynamic_pointer_cast<capsule::GameEngineCapsule>(_media->swf);
    // Thrown inside guarded, so it ends in fail. The previous module has not been touched yet
    // unless it had the same id.
    if (!_capsule) throw engine::GameEngineError(_media->moviePath() + ": the root of module " + _id +
                                                 "'s movie is no module capsule");
    _moduleMain = _capsule;
    _capsule->setMovieUrl(_media->moviePath());
    if (auto controller = _controller.lock()) controller->moduleAnimIsInit(platform::Record{{"id", _id}});

    std::weak_ptr<Module> weak = self<Module>();
    capsule::CapsuleInitOptions options;
    auto context = _engine->config()->context;
    options.context = context ? context->hostContext() : nullptr;
    options.initParams = std::make_shared<platform::Record>(
        platform::Record{{"callerParameters", platform::Value(_request)}});
    options.callback = [weak] {
        auto module = weak.lock();
        if (!module || module->_failed || module->_destroyed) return;
        // Taken before the ready callback runs, so config() already answers when the controller is
        // told.
        module->_config = module->_capsule->config();
        if (module->_initCallback) module->_initCallback();
    };
    options.dataFileRead = [weak] {
        if (auto module = weak.lock()) module->dataFileRead();
    };
    options.failed = [weak](const engine::GameEngineError& error) {
        if (auto module = weak.lock()) module->fail(error.what(), /*reported=*/true);
    };
    _capsule->init(options);
}

// The point of no return for the previous module. If B opens over A and B's movie is no capsule,
// this is never reached and A keeps running; once B's data file is read, A goes.
void Module::dataFileRead() {
    if (_failed || _previousDestroyed) return;
    _previousDestroyed = true;
    if (auto controller = _controller.lock()) controller->activeModuleDestroy();
}

void Module::removeLoadMedia() { _loadMedia.remove(*_engine); }

// A legacy start is only passed to the bridge, and the callback is kept for moduleIsStart. A
// modern start that throws is reported but does not go through fail: the load media are still
// removed and the callback still runs.
void Module::start(Completion callback) {
    _startCallback = std::move(callback);
    if (isLegacy()) {
        if (_bridge) _bridge->moduleStart();
        return;
    }
    try {
        if (_capsule) _capsule->start();
    } catch (const std::exception& e) {
        if (auto context = _engine->config()->context; context && context->hasRuntime())
            context->runtime().diagnostics().report("start of module " + _id, e.what());
    }
    removeLoadMedia();
    if (_startCallback) _startCallback();
}

// ---- legacy modules

void Module::openLegacy() {
    auto controller = _controller.lock();
    if (!controller) return;
    if (!_bridge) throw engine::GameEngineError("module " + _id + " is of an older generation (asVersion " +
                                                platform::Value(asVersion()).toText() +
                                                ") and the legacy host is not running");
    controller->maskHide();
    // The proxy takes the movie's place in the medium. An older slot of the same id compares the
    // medium's clip with its own proxy when destroyed, so it leaves this new one alone.
    auto proxy = LegacyProxy::create(_id, _media->path, _bridge);
    _media->swf = proxy;
    _moduleMain = proxy;
    _config = proxy->config();
    controller->launchFirstModule = false;
    controller->showLegacyLayer(true);
    platform::Record parameters;
    if (auto extra = _request->get("CallerParameters"); extra.isRecord())
        for (const auto& key : extra.asRecord().keys()) parameters.set(key, extra.asRecord().get(key));
    // Set after the copy, so an "id" among the caller's parameters cannot replace the slot's own.
    parameters.set("id", platform::Value(_id));
    // Reopening the legacy module that is open: it is closed before it is set again.
    auto active = controller->activeSlot();
    if (active && active->isLegacy() && active->id() == _id) controller->activeModuleDestroy();
    _bridge->loadModule(parameters, nullptr);
    controller->activeModuleDestroy();
}

// ---- both

void Module::getConfig(IdentityCallback callback) {
    if (!callback) return;
    if (isLegacy() && _bridge && !_destroyed) {
        _bridge->getModuleConfig(std::move(callback));
        return;
    }
    auto cfg = _config;
    callback(platform::Record{{"id", _id},
                              {"rubriqueCode", cfg ? platform::Value(cfg->rubriqueCode) : platform::Value::null()},
                              {"moduleNum", cfg ? platform::Value(double(cfg->moduleNum)) : platform::Value::null()}});
}

bool Module::musicOn() const { return _config && _config->musicOn; }

void Module::setMusicOn(bool on) {
    if (!isLegacy()) {
        if (auto engine = _capsule ? _capsule->engine() : nullptr) {
            if (on) engine->musicBackgroundTurnOn();
            else engine->musicBackgroundTurnOff();
        }
    }
    // Music is passed to the bridge for modern modules too, unlike subtitles, which reach it only
    // for legacy ones.
    if (_bridge) _bridge->setMusicOn(on);
}

bool Module::subtitlesOn() const { return _config && _config->subtitlesOn; }

void Module::setSubtitlesOn(bool on) {
    if (isLegacy()) {
        if (_bridge) _bridge->setSubtitlesOn(on);
        return;
    }
    if (auto engine = _capsule ? _capsule->engine() : nullptr) engine->setSubtitles(on);
}

void Module::fail(const std::string& message, bool reported) {
    if (_failed) return;
    // Set first, so only the first problem counts: a capsule that reports a failure and then
    // throws from init gives one failure callback.
    _failed = true;
    auto keep = self<Module>();
    auto context = _engine->config()->context;
    if (!reported && context && context->hasRuntime())
        context->runtime().diagnostics().report("module " + _id + " could not start", message);
    else
        platform::trace("ERROR module", _id, "could not start:", message);
    // The load media and the capsule are gone before the failure callback runs, so the caller
    // finds the display already cleared.
    removeLoadMedia();
    destroy();
    auto failure = std::move(_failure);
    _initCallback = nullptr;
    if (failure) failure(message);
}

void Module::destroy() {
    if (_destroyed) return;
    _destroyed = true;
    if (_movieError) _media->removeEventListener(platform::ErrorEvent::IO_ERROR, _movieError);
    _movieError.reset();
    if (isLegacy()) {
        if (_bridge && _moduleMain) _bridge->closeModule();
        // Only this slot's own clip is taken out; a proxy set by a newer slot stays.
        if (_moduleMain && _media->swf == _moduleMain) _media->swf.reset();
    } else {
        auto capsule = std::move(_capsule);
        if (capsule) {
            capsule->setVisible(false);
            if (auto parent = capsule->parent()) parent->removeChild(capsule);
        }
        // The movie medium ends the capsule it holds and unloads the movie;
        // the resource stays declared, so the module can be opened again.
        if (_movieRequested && (!capsule || _media->swf == capsule)) _media->destroy();
    }
    _moduleMain.reset();
}

void Module::moduleIsInit() {
    platform::trace("Module.moduleIsInit", _id);
    if (_initCallback) _initCallback();
}

void Module::moduleIsStart() {
    platform::trace("Module.moduleIsStart", _id);
    if (_startCallback) _startCallback();
}

void Module::moduleAnimIsInit() {
    if (auto controller = _controller.lock()) controller->moduleAnimIsInit(platform::Record{{"id", _id}});
}

} // namespace launcher
