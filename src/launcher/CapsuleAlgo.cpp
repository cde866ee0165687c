/*
 * Runs the launcher from start-up to the current module. Start-up is a chain: layers, load
 * animation, menu, legacy host if needed, then the first module; later changes enter through
 * changeModule. Both routes meet in openModule, where the new slot waits in _nextSlot until it
 * reports ready, takes the place of _activeSlot and starts once the load animation has ended.
 * _changing refuses further changes until the module has started, or the change has failed or been
 * cancelled. Callbacks hold the controller weakly, so a late one finds it gone and does nothing.
 */
#include "launcher/CapsuleAlgo.h"

#include "engine/HostContainer.h"
#include "engine/errors/GameEngineError.h"
#include "engine/events/SectionEvents.h"
#include "engine/managers/MediasManager.h"
#include "engine/text/Subtitles.h"
#include "launcher/LauncherHost.h"
#include "launcher/LauncherModuleId.h"
#include "platform/core/display/MovieClip.h"
#include "platform/core/display/Stage.h"
#include "platform/core/events/InputEvents.h"
#include "platform/core/runtime/Runtime.h"
#include "platform/core/runtime/Trace.h"
#include "tools/GlobalesFunctions.h"
#include "tools/debug/Stats.h"

#include <charconv>

namespace launcher {

namespace {
constexpr const char* AS2_LAYER = "activeAS2Module";
constexpr const char* MODULE_LAYER = "activeModule";

// The `valeur` of the first `Module/Config/Param` named `name`.
std::optional<std::string> hostParam(const engine::Config& config, const char* name) {
    if (!config.XmlConfig) return std::nullopt;
    for (auto param : config.XmlConfig->child("VerbelWeb").child("Module").child("Config").children("Param"))
        if (std::string_view(param.attribute("nom").value()) == name) return std::string(param.attribute("valeur").value());
    return std::nullopt;
}
// `demoMode` as the file gives it: a Boolean, or the text "true".
bool demoMode(const engine::HostConfig& settings) {
    auto v = settings.get("demoMode");
    if (v.isBool()) return v.asBool();
    // Text must match exactly: "True" or "1" leaves demo mode off, as does a missing value.
    return v.isText() && v.asText() == "true";
}
} // namespace

std::shared_ptr<CapsuleAlgo> CapsuleAlgo::create(const std::shared_ptr<LauncherHost>& host) {
    auto controller = std::make_shared<CapsuleAlgo>(Passkey{}, host);
    std::weak_ptr<CapsuleAlgo> weak = controller;
    // The slot holds the controller weakly, so the host doesn't keep it alive. It is set before
    // start(), which may go as far as opening the first module.
    host->changeModuleSlot = [weak](const platform::Record& request) {
        if (auto c = weak.lock()) c->changeModule(request);
    };
    host->hostConfig = controller->hostConfig;
    // Kept out of the constructor because start() hands out weak pointers to this object, which
    // needs its shared_ptr to exist first.
    controller->start();
    return controller;
}

CapsuleAlgo::CapsuleAlgo(Passkey, const std::shared_ptr<LauncherHost>& host)
    : _host(host), _engine(host->engine()) {
    config = _engine->config();
    if (config->subtitlesBloc) config->subtitlesBloc->setVisible(false);
    hostConfig = _engine->host()->hostConfig();
}

platform::Runtime& CapsuleAlgo::runtime() const { return config->context->runtime(); }

void CapsuleAlgo::start() {
    _engine->setFullscreen(hostConfig->fullscreen);
    _engine->host()->setQuality(hostConfig->quality);
    if (auto stage = config->stage.lock()) {
        std::weak_ptr<CapsuleAlgo> weak = self<CapsuleAlgo>();
        // This handler is kept so that moduleIsStart can remove it: the overlay key works only
        // until the first module has started. The two listeners below are not removed and check
        // the weak pointer instead.
        _keyHandler = stage->on(platform::KeyboardEvent::KEY_DOWN, [weak](platform::Event& e) {
            auto* key = dynamic_cast<platform::KeyboardEvent*>(&e);
            if (auto c = weak.lock(); c && key) c->overlayKey(key->modifiers().ctrl, key->modifiers().alt);
        });
        // The desktop's back key (Escape) leaves full screen, unless a
        // listener before this one took the key.
        std::weak_ptr<platform::Stage> weakStage = stage;
        stage->on(platform::KeyboardEvent::KEY_DOWN, [weak, weakStage](platform::Event& e) {
            auto* key = dynamic_cast<platform::KeyboardEvent*>(&e);
            auto s = weakStage.lock();
            if (!weak.lock() || !s || !key || key->keyCode() != platform::Keyboard::BACK || e.isDefaultPrevented()) return;
            if (s->displayState() != platform::StageDisplayState::NORMAL)
                s->setDisplayState(platform::StageDisplayState::NORMAL);
        });
        // The stored setting follows the real state (the back key leaves full screen).
        stage->on(platform::Event::FULLSCREEN, [weak, weakStage](platform::Event&) {
            auto c = weak.lock();
            auto s = weakStage.lock();
            if (c && s) c->config->fullscreen = s->displayState() != platform::StageDisplayState::NORMAL;
        });
    }
    // The project number of every module id the launcher builds.
    if (auto numMag = hostParam(*config, "numMag")) {
        unsigned n = 0;
        const char* first = numMag->data();
        auto [end, error] = std::from_chars(first, first + numMag->size(), n);
        // The whole text has to be a number: "122" sets 122, while "12a" stops at the "a" and is
        // refused, as are an empty text, "-1" and a number too large for unsigned.
        if (error == std::errc() && end == first + numMag->size()) config->setProjetNum(n);
        else platform::trace("CapsuleAlgo: numMag", *numMag, "is no number; the project number stays",
                             config->projetNumStr);
    } else {
        platform::trace("CapsuleAlgo: no numMag; the project number stays", config->projetNumStr);
    }
    // The layers come first because the later steps look them up with at(), which throws on a
    // missing name. The menu comes last, since its callback carries the start-up on to the first
    // module.
    createLayers();
    showAnim();
    loadMenu();
}

void CapsuleAlgo::overlayKey(bool ctrl, bool alt) {
    if (!ctrl || !alt) return;
    // One overlay, toggled: a second press takes it away.
    if (_overlay && _overlay->parent()) {
        _overlay->parent()->removeChild(_overlay);
        _overlay.reset();
        return;
    }
    auto root = config->ROOT_APP.lock();
    if (!root) return;
    _overlay = tools::Stats::create(runtime());
    root->addChild(_overlay);
}

void CapsuleAlgo::createLayers() {
    auto& scene = config->scene;
    auto as2 = std::make_shared<platform::Sprite>();
    as2->setName(AS2_LAYER);
    // Both layers go in at the menu's index, looked up afresh each time. With the menu at 3, the
    // legacy layer takes 3 and pushes the menu to 4; the module layer then takes 4 and the menu
    // ends at 5, above both.
    scene->addChildAt(as2, scene->getChildIndex(config->layers.at("menu")));
    config->layers[AS2_LAYER] = as2;
    auto active = std::make_shared<platform::Sprite>();
    active->setName(MODULE_LAYER);
    scene->addChildAt(active, scene->getChildIndex(config->layers.at("menu")));
    config->layers[MODULE_LAYER] = active;
    as2->setVisible(false);
    tools::RectangleOptions rect;
    rect.w = MASK_WIDTH;
    rect.h = MASK_HEIGHT;
    mask = tools::GlobalesFunctions::createRectangle(rect);
    maskShow();
}

// The scene's mask and the pad's are used in turn: turning one on turns the other off. At the
// first call, from createLayers, there is no menu yet, hence the check.
void CapsuleAlgo::maskShow() {
    config->scene->setMask(mask);
    if (auto root = config->ROOT_APP.lock()) root->addChild(mask);
    if (_menu) _menu->maskHide();
}

void CapsuleAlgo::maskHide() {
    config->scene->setMask(nullptr);
    if (auto parent = mask->parent()) parent->removeChild(mask);
    if (_menu) _menu->maskShow();
}

void CapsuleAlgo::showLegacyLayer(bool visible) { config->layers.at(AS2_LAYER)->setVisible(visible); }

void CapsuleAlgo::showAnim() {
    platform::Record lookup{{"id", "LOAD_ANIM"}};
    auto media = std::dynamic_pointer_cast<engine::MediaSwf>(_engine->getMedia(lookup));
    // A missing animation doesn't stop the launch: _loadAnim stays null and waitLoadAnimEnd then
    // starts the module at once.
    if (!media || !media->isReady || !media->swf) {
        platform::trace("CapsuleAlgo: no host load animation");
        return;
    }
    _loadAnim = media;
    auto root = media->swf;
    config->layers.at("load_anim")->addChild(root);
    if (auto container = platform::as<platform::DisplayObjectContainer>(root)) {
        // The animation and its children take no pointer events, so it doesn't catch clicks meant
        // for what lies under it.
        container->setMouseEnabled(false);
        container->setMouseChildren(false);
    }
    root->setVisible(true);
    auto sound = root->soundTransform();
    sound.volume = 1;
    root->setSoundTransform(sound);
    if (media->swfContent) media->swfContent->gotoAndPlay(1);
}

void CapsuleAlgo::loadMenu() {
    auto pad = config->mediasManager ? std::dynamic_pointer_cast<engine::MediaSwf>(config->mediasManager->getMedias("PAD"))
                                     : nullptr;
    std::weak_ptr<CapsuleAlgo> weak = self<CapsuleAlgo>();
    // The menu is made even when no "PAD" media is found; pad is then null, which is why other
    // methods test _menu->pad() before using it.
    _menu = std::make_shared<Menu>(pad, _engine, [weak] {
        if (auto c = weak.lock()) c->menuIsStarted();
    });
    // Called only once _menu is assigned, because menuIsStarted uses that field and the callback
    // might come before init() returns.
    _menu->init();
}

void CapsuleAlgo::menuIsStarted() {
    // The menu joins its layer hidden; moduleIsStart shows it if the module's padShow() says so.
    _menu->setVisible(false);
    _menu->addToParent(config->layers.at("menu"));
    // The scene is masked now: the pad mask stays off.
    _menu->maskHide();
    hostAS2Load();
}

void CapsuleAlgo::hostAS2Load() {
    // Without a legacy module to run there is nothing to load the legacy
    // host for (the bundled story has none).
    bool legacy = false;
    if (config->mediasManager)
        for (const auto& media : config->mediasManager->medias())
            if (auto swf = std::dynamic_pointer_cast<engine::MediaSwf>(media); swf && swf->id != "LOAD_ANIM" &&
                                                                               swf->id != "PAD" && swf->asVersion != 3)
                legacy = true;
    if (!legacy) {
        platform::trace("CapsuleAlgo: no legacy module in the host configuration; the legacy host is not loaded");
        hostIsInitialized();
        return;
    }
    std::weak_ptr<CapsuleAlgo> weak = self<CapsuleAlgo>();
    try {
        _bridge = HoteAS2::create(
            self<CapsuleAlgo>(),
            [weak] {
                if (auto c = weak.lock()) c->hostIsInitialized();
            },
            [weak](const std::string& message) {
                if (auto c = weak.lock()) c->legacyHostMissing(message);
            });
    } catch (const std::exception& e) {
        // An exception from create() and a failure reported later through the callback end in the
        // same place.
        legacyHostMissing(e.what());
    }
}

// Losing the legacy host is reported but doesn't end the launch: with _bridge null,
// hostIsInitialized skips the legacy layer and slots are made without a bridge.
void CapsuleAlgo::legacyHostMissing(const std::string& message) {
    runtime().diagnostics().report("the legacy host could not be loaded; legacy modules cannot be opened", message);
    _bridge.reset();
    hostIsInitialized();
}

// Reached by three ways: no legacy module, legacy host loaded, or legacy host failed. Start-up
// goes on from here the same way, except that demo mode stops before any module is opened.
void CapsuleAlgo::hostIsInitialized() {
    if (_bridge) _bridge->addToParent(config->layers.at(AS2_LAYER));
    if (demoMode(*hostConfig)) {
        platform::trace("CapsuleAlgo: demo mode, no module opens");
        return;
    }
    std::string id = hostConfig->firstModuleToLaunch;
    auto context = config->context;
    if (context && context->urlParameters) {
        // A ModuleId among the URL parameters takes precedence over the configured first module.
        auto given = context->urlParameters->get("ModuleId");
        if (!given.isAbsent() && !given.isNull()) id = given.toText();
    }
    auto request = std::make_shared<engine::ModuleCallerParameter>();
    request->id = id;
    // Set here by hand, as the first module doesn't pass through changeModule. _request stays null
    // meanwhile, and a refused change is then traced as waiting for "the first module".
    _changing = true;
    openModule(request);
}

void CapsuleAlgo::openModule(const engine::ModuleCallerParameterPtr& request) {
    const std::string id = request->id.value_or("null");
    ModulePtr slot;
    try {
        // The active slot is left untouched while the new one is built, so a failure here or in
        // init leaves the user in the module they were in.
        slot = std::make_shared<Module>(request, self<CapsuleAlgo>(), _bridge);
    } catch (const std::exception& e) {
        runtime().diagnostics().report("module change to " + id, e.what());
        changeFailed(id, e.what());
        return;
    }
    // Stored before init(), since both callbacks compare their slot with _nextSlot and would be
    // ignored if one came during the call.
    _nextSlot = slot;
    std::weak_ptr<CapsuleAlgo> weak = self<CapsuleAlgo>();
    std::weak_ptr<Module> weakSlot = slot;
    // Both callbacks carry their slot: one of a slot that was replaced does nothing.
    slot->init(
        [weak, weakSlot] {
            auto c = weak.lock();
            auto s = weakSlot.lock();
            if (c && s) c->slotReady(s);
        },
        [weak, weakSlot, id](const std::string& message) {
            auto c = weak.lock();
            auto s = weakSlot.lock();
            if (!c || !s || s != c->_nextSlot) return;
            c->_nextSlot.reset();
            c->changeFailed(id, message);
        });
}

void CapsuleAlgo::slotReady(const ModulePtr& slot) {
    if (slot != _nextSlot) {
        platform::trace("CapsuleAlgo: a late report of module", slot->id(), "ignored");
        return;
    }
    moduleIsInit();
}

void CapsuleAlgo::changeFailed(const std::string& id, const std::string& message) {
    platform::trace("CapsuleAlgo: the change to", id, "failed:", message);
    // The change is closed before the module is told, so that moduleChangeFailed may itself ask
    // for another change without being refused.
    _changing = false;
    _request.reset();
    restoreMenu();
    if (_activeSlot && !_activeSlot->destroyed())
        if (auto capsule = std::dynamic_pointer_cast<capsule::ICapsule>(_activeSlot->moduleMain()))
            capsule->moduleChangeFailed();
}

void CapsuleAlgo::restoreMenu() {
    // With no live module left to ask, the menu keeps its present state.
    if (_activeSlot && !_activeSlot->destroyed()) _menu->setVisible(_activeSlot->padShow());
}

void CapsuleAlgo::activeModuleDestroy() {
    if (_activeSlot) _activeSlot->destroy();
}

void CapsuleAlgo::moduleAnimIsInit(const platform::Record& report) {
    platform::trace("CapsuleAlgo.moduleAnimIsInit", report.get("id"));
}

void CapsuleAlgo::moduleIsInit() {
    if (!_nextSlot) {
        platform::trace("CapsuleAlgo: moduleIsInit while no module is being opened, ignored");
        return;
    }
    // Only now, with the new slot ready, is the old module destroyed; after this there is no going
    // back to it.
    if (_activeSlot && _activeSlot != _nextSlot) _activeSlot->destroy();
    _activeSlot = _nextSlot;
    // With _nextSlot empty, a second ready report of the same slot no longer matches in slotReady
    // and is ignored.
    _nextSlot.reset();
    if (_menu && _menu->pad()) _menu->pad()->refresh();
    waitLoadAnimEnd();
}

// Delays the start until the load animation has played out: at frame 12 of 40 and playing it
// waits, at frame 40 it starts. Later changes don't wait, as moduleAnimHide has dropped the
// animation by then.
void CapsuleAlgo::waitLoadAnimEnd() {
    auto clip = _loadAnim ? _loadAnim->swfContent : nullptr;
    // No animation, or one that rests before its last frame: nothing to wait for.
    if (!clip || clip->currentFrame() >= clip->totalFrames() || !clip->isPlaying()) {
        moduleStart();
        return;
    }
    std::weak_ptr<CapsuleAlgo> weak = self<CapsuleAlgo>();
    std::weak_ptr<platform::MovieClip> weakClip = clip;
    _animFrameHandler = clip->on(platform::Event::FRAME_CONSTRUCTED, [weak, weakClip](platform::Event&) {
        auto c = weak.lock();
        auto anim = weakClip.lock();
        if (!c) return;
        // A clip that has vanished or been stopped counts as ended, otherwise the module would
        // never start.
        if (!anim || anim->currentFrame() >= anim->totalFrames() || !anim->isPlaying()) c->moduleStart();
    });
}

void CapsuleAlgo::stopWaitingForAnim() {
    if (!_animFrameHandler) return;
    if (_loadAnim && _loadAnim->swfContent)
        _loadAnim->swfContent->removeEventListener(platform::Event::FRAME_CONSTRUCTED, _animFrameHandler);
    _animFrameHandler.reset();
}

void CapsuleAlgo::moduleStart() {
    // Has to come first: a handler left on the clip would start the module again at each further
    // frame.
    stopWaitingForAnim();
    auto slot = _activeSlot;
    if (!slot) return;
    // A legacy module shows in its own layer, which is hidden for the others; those have their
    // capsule added to the module layer. Either is done before start(), so the module is in place
    // when it begins.
    if (slot->isLegacy()) {
        showLegacyLayer(true);
    } else {
        showLegacyLayer(false);
        if (slot->capsule()) config->layers.at(MODULE_LAYER)->addChild(slot->capsule());
    }
    std::weak_ptr<CapsuleAlgo> weak = self<CapsuleAlgo>();
    std::weak_ptr<Module> weakSlot = slot;
    slot->start([weak, weakSlot] {
        auto c = weak.lock();
        auto s = weakSlot.lock();
        // A report from a slot that is no longer the active one must not end the change now under
        // way.
        if (c && s && s == c->_activeSlot) c->moduleIsStart();
    });
}

void CapsuleAlgo::moduleIsStart() {
    if (!_activeSlot) return;
    if (_keyHandler) {
        if (auto stage = config->stage.lock()) stage->removeEventListener(platform::KeyboardEvent::KEY_DOWN, _keyHandler);
        _keyHandler.reset();
    }
    _menu->setVisible(_activeSlot->padShow());
    moduleAnimHide();
    // From here on changeModule accepts requests again.
    _changing = false;
    _request.reset();
}

void CapsuleAlgo::moduleAnimShow() {
    if (!_loadAnim || !_loadAnim->swf) return;
    _loadAnim->swf->setVisible(true);
    auto sound = _loadAnim->swf->soundTransform();
    sound.volume = 1;
    _loadAnim->swf->setSoundTransform(sound);
    // Resting on the last frame means waitLoadAnimEnd finds nothing to wait for. The method has no
    // effect once moduleAnimHide has dropped the animation.
    if (auto clip = _loadAnim->swfContent) clip->gotoAndStop(clip->totalFrames());
}

void CapsuleAlgo::moduleAnimHide() {
    // Once: the field is cleared with the media.
    auto anim = std::move(_loadAnim);
    if (!anim) return;
    if (anim->swf) anim->swf->setVisible(false);
    // The local pointer keeps the media, and so its id, alive during this call.
    _engine->destroyMedia(anim->id);
}

void CapsuleAlgo::changeModule(const platform::Record& options) {
    if (_changing) {
        platform::trace("changeModule refused:", options.toText(), "while the change to",
                        _request && _request->id ? *_request->id : std::string("the first module"), "is under way");
        return;
    }
    _changing = true;
    auto request = std::make_shared<engine::ModuleCallerParameter>(options);
    // _request owns the request while the module is asked for its identity; the answer is used
    // only if its request is still this one.
    _request = request;
    if (_menu && _menu->pad()) _menu->pad()->close();
    if (_menu) _menu->setVisible(false);
    if (!_activeSlot || _activeSlot->destroyed()) {
        // With no module to leave, the request is completed from an empty identity, without
        // waiting for an answer.
        getConfigReturn(platform::Record{});
        return;
    }
    std::weak_ptr<CapsuleAlgo> weak = self<CapsuleAlgo>();
    std::weak_ptr<engine::ModuleCallerParameter> weakRequest = request;
    _activeSlot->getConfig([weak, weakRequest](const platform::Record& identity) {
        auto c = weak.lock();
        auto r = weakRequest.lock();
        if (c && r && r == c->_request) c->getConfigReturn(identity);
    });
}

void CapsuleAlgo::getConfigReturn(const platform::Record& identity) {
    auto request = _request;
    if (!request) return;
    // Completed before the dispatch, so that listeners in the module being left see the full
    // request.
    completeLauncherRequest(*request, identity, config->projetNumStr);
    auto leavingConfig = _activeSlot ? _activeSlot->config() : nullptr;
    auto leaving = leavingConfig ? leavingConfig->APP.lock() : nullptr;
    if (leaving)
        engine::dispatchSectionChange(*leaving, request->fromCodeRub.value_or(""), request->codeRub.value_or(""),
                                      leavingConfig->projetNumStr, request);
    // Read after the dispatch because listeners are handed the request itself and can cancel it.
    // The current module then stays, with its menu restored and further changes allowed.
    if (request->cancelled()) {
        platform::trace("CapsuleAlgo: the change to", *request->id, "was cancelled");
        _changing = false;
        _request.reset();
        restoreMenu();
        return;
    }
    openModule(request);
}

void CapsuleAlgo::print(const platform::Record& options) { platform::trace("CapsuleAlgo.print", options.toText()); }

platform::ObjectPtr CapsuleAlgo::activeModule() const {
    if (!_activeSlot || _activeSlot->destroyed()) return nullptr;
    return _activeSlot->mediaSwf()->swf;
}

bool CapsuleAlgo::musicOn() const { return config->musicOn; }

// The setting is stored even when no module is live; a live one is told only when the value really
// changes.
void CapsuleAlgo::setMusicOn(bool on) {
    if (config->musicOn == on) return;
    config->musicOn = on;
    if (_activeSlot && !_activeSlot->destroyed()) _activeSlot->setMusicOn(on);
}

bool CapsuleAlgo::subtitlesOn() const { return config->subtitlesOn; }

// Works like setMusicOn: an unchanged value stops here and doesn't reach the module.
void CapsuleAlgo::setSubtitlesOn(bool on) {
    if (config->subtitlesOn == on) return;
    config->subtitlesOn = on;
    if (_activeSlot && !_activeSlot->destroyed()) _activeSlot->setSubtitlesOn(on);
}

} // namespace launcher
