/*
 * Carries one module change from the resource lookup to a started capsule, or to a failure told
 * once. init runs a chain of steps (loading animation, load bar, capsule), where loadMovie starts
 * the next step when a part has loaded or been given up. The capsule then calls back: dataFileRead
 * removes the previous module, and the ready callback lets the host call start. Until then fail
 * can end the change, and _failed turns late callbacks away.
 */
#include "hostforapp/Module.h"

#include "capsule/ModuleLoadMedia.h"
#include "engine/config/Config.h"
#include "engine/config/DataFiles.h"
#include "engine/managers/MediasManager.h"
#include "hostforapp/HostForApp.h"
#include "platform/core/runtime/Runtime.h"
#include "platform/core/runtime/Trace.h"

#include <algorithm>
#include <cmath>

namespace hostforapp {

std::shared_ptr<Module> Module::create(engine::ModuleCallerParameterPtr change, const std::shared_ptr<HostForApp>& host,
                                       engine::EnginePtr hostEngine) {
    return std::make_shared<Module>(Passkey{}, std::move(change), host, std::move(hostEngine));
}

Module::Module(Passkey, engine::ModuleCallerParameterPtr change, const std::shared_ptr<HostForApp>& host,
               engine::EnginePtr hostEngine)
    : _runtime(host->runtime()), _initParams(std::move(change)), _moduleController(host), _engine(std::move(hostEngine)),
      _id(_initParams->id ? *_initParams->id : "null"), _loadMedia(_id) {
    // A change without an id is looked up under the text "null", and a lookup that yields no
    // MediaSwf raises the not-found error.
    platform::Record lookup{{"id", _id}};
    _mediaSwf = std::dynamic_pointer_cast<engine::MediaSwf>(_engine->getMedia(lookup));
    if (!_mediaSwf) throw engine::GameEngineError::moduleInfoNotFound(_id);
    _moduleMain = _mediaSwf->swf;
    // The resource's "classe" attribute names the capsule class, otherwise the id does: a resource
    // REC122_00 without it needs a registered class REC122_00. Checking now makes an unknown class
    // fail before anything is loaded or replaced.
    _classPath = hasAttribute("classe") ? attribute("classe") : _id;
    if (!_runtime.classes().has(_classPath)) throw platform::ClassNotFoundError(_classPath);
}

bool Module::hasAttribute(const char* name) const { return capsule::hasModuleAttribute(*_mediaSwf, name); }

std::string Module::attribute(const char* name) const { return capsule::moduleAttribute(*_mediaSwf, name); }

capsule::GameEngineCapsulePtr Module::swf() const { return _capsule; }

// Steps run from loader callbacks, where an exception would not reach the host, so it becomes a
// fail. The local pointer keeps the slot alive, since the failure callback can make the host drop
// it.
void Module::guarded(Step step) {
    auto keep = self<Module>();
    try {
        (this->*step)();
    } catch (const std::exception& e) {
        fail(e.what());
    }
}

void Module::init(Completion completion, Failure failure) {
    // Both callbacks are stored first, because the version check below can already call fail.
    _callback = std::move(completion);
    _failure = std::move(failure);
    _engine->setFrameRate(capsule::moduleFrameRate(*_mediaSwf, DEFAULT_FPS));
    if (asVersion() != 3) {
        fail("module " + _id + " is of an older generation (asVersion " + platform::Value(asVersion()).toText() +
             "), which this host cannot run");
        return;
    }
    guarded(&Module::animLoad);
}

void Module::loadMovie(capsule::SlotLoadMedia::Part part, const std::string& path, Step next) {
    std::weak_ptr<Module> weak = self<Module>();
    // Runs after a successful load and after a failed one alike, so a missing animation or bar
    // never stops the module.
    auto go = [weak, next] {
        if (auto module = weak.lock()) module->guarded(next);
    };
    _loadMedia.load(
        *_engine, part, path,
        [weak] {
            auto module = weak.lock();
            return module && !module->_failed;
        },
        go,
        [weak, part, go](const std::string& text) {
            auto module = weak.lock();
            const std::string& mediaId = module->_loadMedia.idOf(part);
            platform::trace("module", module->_id, "loads without", mediaId + ":", text);
            module->_engine->destroyMedia(mediaId);
            go();
        });
}

void Module::animLoad() {
    const auto& hostPath = _engine->config()->modulePath;
    std::optional<std::string> choice;
    if (hasAttribute("loadAnim")) choice = attribute("loadAnim");
    loadMovie(capsule::SlotLoadMedia::Part::Anim, engine::loadAnimPath(choice, _mediaSwf->path, _id, hostPath),
              &Module::animLoaded1);
}

void Module::animLoaded1() {
    loadMovie(capsule::SlotLoadMedia::Part::Bar, engine::loadBarPath(_engine->config()->modulePath),
              &Module::animLoaded2);
}

void Module::animLoaded2() {
    auto layer = _engine->config()->layers.at("load_anim");
    capsule::showLoadAnim(_loadMedia.anim, layer);
    _loadMedia.showBar(layer, _engine->stage.lock(), [this] { return loadedPercent(); });
    moduleAS3Loaded();
}

// The config's loadedBytes is passed on as the percentage.
std::optional<double> Module::loadedPercent() const {
    auto cfg = _capsule ? _capsule->config() : nullptr;
    return cfg ? std::optional<double>(cfg->loadedBytes) : std::nullopt;
}

void Module::moduleAS3Loaded() {
    auto made = _runtime.classes().create(_classPath);
    _capsule = std::dynamic_pointer_cast<capsule::GameEngineCapsule>(made);
    if (!_capsule) throw engine::GameEngineError("class " + _classPath + " of module " + _id + " is no capsule");
    _moduleMain = _capsule;
    // The capsule joins the display before its init, and lies over the previous module's, which is
    // still there until dataFileRead.
    _engine->config()->layers.at("content")->addChild(_capsule);

    auto host = _moduleController.lock();
    std::weak_ptr<Module> weak = self<Module>();
    capsule::CapsuleInitOptions options;
    options.directLaunch = false;
    options.context = host && host->config() ? host->config()->context : nullptr;
    options.modulePath = engine::moduleFolderOfSource(attribute("src"));
    // The config is taken before the host is told, because the host reads config() of the active
    // slot to complete the record of the next change.
    options.callback = [weak] {
        auto module = weak.lock();
        if (!module || module->_failed) return;
        module->_config = module->_capsule->config();
        if (module->_callback) module->_callback();
    };
    options.initParams = std::make_shared<platform::Record>(
        platform::Record{{"callerParameters", platform::Value(_initParams)}});
    // The point of no return: up to this call a failure leaves the previous module running.
    options.dataFileRead = [weak] {
        if (auto module = weak.lock()) module->dataFileRead();
    };
    options.failed = [weak](const engine::GameEngineError& error) {
        if (auto module = weak.lock()) module->fail(error.what(), /*shown=*/true);
    };
    _capsule->init(options);
}

// A read that arrives after a failure must not destroy the previous module, which is then the one
// that runs on.
void Module::dataFileRead() {
    if (_failed) return;
    if (auto host = _moduleController.lock()) host->activeModuleDestroy();
    _previousDestroyed = true;
    // Set only now: a change to the module already active shares its
    // resource, whose medium ends the capsule it holds.
    _mediaSwf->swf = _capsule;
}

void Module::fail(const std::string& message, bool shown) {
    if (_failed) return;
    // Set before the teardown, so that a second error or a late callback during it is ignored.
    _failed = true;
    auto keep = self<Module>();
    if (shown)
        platform::trace("ERROR module", _id, "could not start:", message);
    else
        _runtime.diagnostics().report("module " + _id + " could not start", message);
    animDestroy();
    destroy();
    // Moved out, so the slot no longer holds the callback while it runs. The animation and the
    // capsule are gone by then, and the host may start another change from it.
    auto failure = std::move(_failure);
    _callback = nullptr;
    if (failure) failure(message);
}

// An error is stored rather than thrown: the host reads startFailure right after the call. The
// loading animation goes and the callback runs in both cases.
void Module::start(Completion callback) {
    _callback_start = std::move(callback);
    try {
        if (_capsule) _capsule->start();
    } catch (const std::exception& e) {
        _runtime.diagnostics().report("start of module " + _id, e.what());
        _startFailure = e.what();
    }
    animDestroy();
    if (_callback_start) _callback_start();
}

void Module::moduleIsInit() {
    platform::trace("Module.moduleIsInit", _id);
    if (_callback) _callback();
}

void Module::moduleIsStart() {
    platform::trace("Module.moduleIsStart", _id);
    if (_callback_start) _callback_start();
}

void Module::moduleAnimIsInit() { platform::trace("Module.moduleAnimIsInit", _id); }

void Module::moduleAS2Loaded() { platform::trace("Module.moduleAS2Loaded", _id); }

void Module::animDestroy() { _loadMedia.remove(*_engine); }

// Without a capsule or its config the callback is not called at all.
void Module::getConfig(const std::function<void(const platform::Record&)>& callback) const {
    auto cfg = _capsule ? _capsule->config() : nullptr;
    if (!callback || !cfg) return;
    callback(platform::Record{
        {"id", _id}, {"rubriqueCode", cfg->rubriqueCode}, {"moduleNum", static_cast<double>(cfg->moduleNum)}});
}

bool Module::musicOn() const { return _config && _config->musicOn; }

// Acts on the capsule's engine, while musicOn reads the config, which is null until the engine is
// ready. Before that musicOn gives false.
void Module::setMusicOn(bool on) {
    auto engine = _capsule ? _capsule->engine() : nullptr;
    if (!engine) return;
    if (on) engine->musicBackgroundTurnOn();
    else engine->musicBackgroundTurnOff();
}

bool Module::subtitlesOn() const { return _config && _config->subtitlesOn; }

void Module::setSubtitlesOn(bool on) {
    if (auto engine = _capsule ? _capsule->engine() : nullptr) engine->setSubtitles(on);
}

// Taking the capsule out of the member first makes a second call return at once, for example when
// fail has already cleaned up.
void Module::destroy() {
    auto capsule = std::move(_capsule);
    if (!capsule) return;
    capsule->setVisible(false);
    if (auto parent = capsule->parent()) parent->removeChild(capsule);
    // True from dataFileRead on. A capsule that failed earlier was never given to the resource,
    // which may still hold the previous module's capsule, so it is ended directly instead.
    if (_mediaSwf->swf == capsule) {
        // The resource's movie medium mutes and ends the capsule it holds.
        _mediaSwf->destroy();
    } else {
        engine::silence(capsule);
        // An error is only traced, so the slot still drops its references below and the host's
        // change goes on.
        try {
            capsule->destroy();
        } catch (const std::exception& e) {
            platform::trace("destroy of", _id, "failed:", e.what());
        }
    }
    _moduleMain.reset();
    _config.reset();
}

} // namespace hostforapp
