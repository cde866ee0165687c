// The document class's start-up, the host's layout and the chain that fixes
// the chapter menu after each module change. Screens, popups, the back key
// and activation are in VerbelRecitScreens.cpp.
#include "app/VerbelRecit.h"

#include "app/audio/SoundManager.h"
#include "app/configuration/AppConfig.h"
#include "app/configuration/NewsletterFlagStore.h"
#include "app/configuration/RecitBundle.h"
#include "app/debug/PerformanceMonitor.h"
#include "app/screen/ScreenConstants.h"
#include "hostforapp/HostEvent.h"
#include "platform/core/display/Stage.h"
#include "platform/core/events/InputEvents.h"
#include "platform/core/runtime/Runtime.h"
#include "platform/core/runtime/Trace.h"
#include "supportlib/configuration/CorvaneLibProjectConfig.h"
#include "supportlib/utils/MobileUtils.h"

#include <algorithm>

namespace app {

using namespace platform;

// Start-up is a relay of callbacks: construct begins loading the interface movie, and its outcome
// leads, through the splash or directly, to homeReady, which creates the host and asks for the
// first module. Each change the host reports lays the host out again and restarts a per-frame
// chain. The chain waits for the load layer to fill, then to empty, then looks for the menu under
// the content layer, with _chain holding the current step. Listeners hold the document weakly, so
// a late callback does nothing once it is gone. searchMenuInChildren does the looking and leaves
// its result in the token.
bool searchMenuInChildren(SearchToken& token) {
    if (!token.container) return false;
    for (int i = 0; i < token.container->numChildren(); ++i) {
        auto child = std::dynamic_pointer_cast<DisplayObjectContainer>(token.container->getChildAt(i));
        if (!child) continue;
        // A child is compared before its own descendants, and those are searched before the next
        // sibling.
        if (auto clip = std::dynamic_pointer_cast<MovieClip>(child); clip && clip->name() == "MENU") {
            token.menuClip = clip;
            return true;
        }
        // The test uses the depth of the container being read: at 50 its children are still
        // opened, as depth 51, while at 51 they are compared by name but not entered.
        if (token.currentDepth <= VerbelRecit::MAX_MENU_DEPTH) {
            SearchToken inner{child, token.currentDepth + 1, nullptr};
            if (searchMenuInChildren(inner)) {
                token.menuClip = inner.menuClip;
                return true;
            }
        }
    }
    return false;
}

// construct takes weak references through self, so it runs after make_shared and not in the
// constructor, where no shared_ptr owns the object yet.
std::shared_ptr<VerbelRecit> VerbelRecit::create(Runtime& runtime) {
    auto document = std::make_shared<VerbelRecit>(Passkey{}, runtime);
    document->construct();
    return document;
}

VerbelRecit::~VerbelRecit() {
    if (_homeTimer) _homeTimer->stop();
}

void VerbelRecit::construct() {
    // The document owns the loader and the loader keeps these listeners, so a strong capture would
    // be a cycle that keeps both alive.
    std::weak_ptr<VerbelRecit> weak = self<VerbelRecit>();
    const StagePtr& stage = _runtime.stage();
    // The stage is the device's full screen in pixels already (the driver
    // sizes it from the device profile): the shell lays the story out itself.
    stage->setAlign("TL");
    stage->setFrameRate(24);
    _runtime.device().keepAwake(true);
    FontService& fonts = _runtime.services().fonts();
    fonts.registerFont(FontDescription{FONT_BOLD, "DejaVu Sans", "fonts-dejavu-core"});
    fonts.registerFont(FontDescription{FONT_REGULAR, "DejaVu Sans", "fonts-dejavu-core"});
    // The tap sounds load now, so that the first tap is heard.
    SoundManager::getInstance(_runtime);

    interfaceLoader = std::make_shared<supportlib::ApplicationDomainLoader>(_runtime);
    interfaceLoader->on(Event::COMPLETE, [weak](Event&) {
        if (auto d = weak.lock()) d->onInterfaceLoaded();
    });
    interfaceLoader->on(ErrorEvent::IO_ERROR, [weak](Event& e) {
        auto* error = dynamic_cast<ErrorEvent*>(&e);
        if (auto d = weak.lock()) d->onInterfaceFailed(error ? error->text() : std::string());
    });
    // Both listeners are in place before the load starts, so even an outcome reported from inside
    // load() is heard.
    interfaceLoader->load(INTERFACE_MOVIE);
    initExtensions();
    if (!AppConfig::values().isRelease()) NewsletterFlagStore::getInstance(_runtime).unsubscribe();
    _keyDown = stage->on(KeyboardEvent::KEY_DOWN, [weak](Event& e) {
        auto* key = dynamic_cast<KeyboardEvent*>(&e);
        if (auto d = weak.lock(); d && key) d->onDeviceKeyDown(*key);
    });
    _addedToStage = on(Event::ADDED_TO_STAGE, [weak](Event&) {
        if (auto d = weak.lock()) d->onStageInit();
    });
}

// A key missing from the bundle becomes an empty text or 0, so the prompt is created whatever the
// bundle lacks.
void VerbelRecit::initExtensions() {
    RatePromptService& prompt = _runtime.services().ratePrompt();
    if (!prompt.isSupported()) return;
    const RecitBundle& bundle = RecitBundle::of(_runtime);
    auto text = [&](const char* key) { return bundle.getString(key).value_or(""); };
    auto number = [&](const char* key) { return bundle.getInt(key).value_or(0); };
    prompt.create(RatePromptSettings{text("app_id"), text("ratebox_title"), text("ratebox_prompt"),
                                     text("ratebox_rateNowLabel"), text("ratebox_declineLabel"),
                                     text("ratebox_neverAgainLabel"), number("ratebox_minLaunchesTilPrompt"),
                                     number("ratebox_minEventsTilPrompt"), number("ratebox_minDaysTilPrompt"),
                                     number("ratebox_coolDownDays")});
}

// Removes its own listener first, so adding the document to the stage a second time does not
// register the stage listeners twice.
void VerbelRecit::onStageInit() {
    removeEventListener(Event::ADDED_TO_STAGE, _addedToStage);
    _addedToStage.reset();
    std::weak_ptr<VerbelRecit> weak = self<VerbelRecit>();
    const StagePtr s = stage();
    _soundDeactivate = s->on(Event::DEACTIVATE, [weak](Event&) {
        if (auto d = weak.lock()) d->onDeactivate();
    });
    // One launch told to the prompt, at the stage's first activation.
    if (_runtime.services().ratePrompt().isSupported()) {
        _firstActivate = s->on(Event::ACTIVATE, [weak](Event&) {
            auto d = weak.lock();
            // An empty _firstActivate means that the launch has been counted; the handler removes
            // itself below, so later activations add none.
            if (!d || !d->_firstActivate) return;
            d->_runtime.stage()->removeEventListener(Event::ACTIVATE, d->_firstActivate);
            d->_firstActivate.reset();
            d->_runtime.services().ratePrompt().incrementLaunches();
        });
    }
    supportlib::CorvaneLibProjectConfig::initCorvaneLib(_runtime, s);
    const Point full = fullScreenSize();
    // The smaller ratio lets a 2048 x 1536 area fit the full screen both ways, and the offset
    // centres a width of 2727 at that scale. On 1920 x 1080 the ratios are 0.9375 and 0.703, so
    // the scale is 0.703 and the offset about 1.3. On 1024 x 768 the scale is 0.5 and the offset
    // -169.75, so both sides are cut equally. The credits screen and the popup use these values.
    _minScaleX = std::min(full.x / 2048, full.y / 1536);
    _minDecX = (full.x - 2727 * _minScaleX) / 2;
}

void VerbelRecit::onInterfaceLoaded() {
    _interface = interfaceLoader->content();
    // Every clip of the interface movie stands still (not its root).
    std::function<void(const DisplayObjectPtr&)> stopClips = [&](const DisplayObjectPtr& object) {
        auto* container = object ? object->asContainer() : nullptr;
        if (!container) return;
        for (int i = 0; i < container->numChildren(); ++i) {
            auto clip = std::dynamic_pointer_cast<MovieClip>(container->getChildAt(i));
            if (!clip) continue;
            clip->stop();
            stopClips(clip);
        }
    };
    stopClips(_interface);
    if (supportlib::MobileUtils::isIOS(_runtime.deviceProfile())) return homeReady();
    showSplash();
}

// _interface stays null on this path, so interfaceChild finds nothing and the later steps go on
// without their clips.
void VerbelRecit::onInterfaceFailed(const std::string& why) {
    trace("VerbelRecit:", INTERFACE_MOVIE, "could not be loaded:", why);
    _runtime.diagnostics().report("VerbelRecit", std::string(INTERFACE_MOVIE) + ": " + why);
    // The story starts at once, without a splash, loading animation or pause popup.
    homeReady();
}

void VerbelRecit::showSplash() {
    const Point screen = screenSize();
    const Point full = fullScreenSize();
    _splash = std::make_shared<Sprite>();
    _splash->setName("splash");
    _splash->graphics().beginFill(0xFFFFFF, 1);
    _splash->graphics().drawRect(0, 0, full.x, full.y);
    _splash->graphics().endFill();
    if (auto logo = interfaceChild("logo")) {
        logo->setX(screen.x / 2);
        logo->setY(screen.y / 2);
        _splash->addChild(logo);
    } else {
        trace("VerbelRecit:", INTERFACE_MOVIE, "has no logo");
    }
    addChild(_splash);
    trace("VerbelRecit: splash");
    std::weak_ptr<VerbelRecit> weak = self<VerbelRecit>();
    // The fade of 600 ms follows a hold of 1400 ms, so splashComplete runs about two seconds after
    // the splash appears.
    _splashTween = Tween::to(_runtime, _splash, SPLASH_FADE_MS, TweenTarget{.alpha = 0}, SPLASH_HOLD_MS, [weak] {
        if (auto d = weak.lock()) d->splashComplete();
    });
}

void VerbelRecit::splashComplete() {
    if (_splash && _splash->parent()) removeChild(_splash);
    _splash.reset();
    _splashTween.reset();
    homeReady();
}

void VerbelRecit::homeReady() {
    // The iOS path, the end of the splash and a failed load all lead here; the flag lets only the
    // first call create a host.
    if (_homeReadyDone) return;
    _homeReadyDone = true;
    trace("VerbelRecit: homeReady");
    const AppConfigValues& build = AppConfig::values();
    if (build.env() == "DEV") {
        AppConfig::init(self<VerbelRecit>());
        if (build.isDebug()) NewsletterFlagStore::getInstance(_runtime).unsubscribe();
    }
    _loadAnim = interfaceClip("loadAnim");
    if (_loadAnim) {
        const Point full = fullScreenSize();
        _loadAnim->setX(full.x / 2 - _loadAnim->width() / 2);
        _loadAnim->setY(full.y / 2 - _loadAnim->height() / 2);
        addChildAt(_loadAnim, 0);
    } else if (_interface) {
        trace("VerbelRecit:", INTERFACE_MOVIE, "has no loadAnim");
    }
    // The host starts: the animation plays until its first module has.
    _moduleLoading = true;
    _verbelHost = hostforapp::HostForApp::create(_runtime, self<VerbelRecit>());
    AppConfig::inspect(_verbelHost);
    std::weak_ptr<VerbelRecit> weak = self<VerbelRecit>();
    // The listeners are added before init, whose callback asks for the first module, so the first
    // change and an early error are both heard.
    _verbelHost->on(hostforapp::HostEvent::ON_MODULE_CHANGE, [weak](Event& e) {
        auto* change = dynamic_cast<hostforapp::HostEvent*>(&e);
        if (auto d = weak.lock(); d && change) d->moduleChangeHandler(*change);
    });
    // The diagnostics have shown what failed; the run's end reads it.
    _verbelHost->on(ErrorEvent::ERROR, [weak](Event&) {
        if (auto d = weak.lock()) d->_hostFailed = true;
    });
    onChangeScreen(ScreenConstants::HOME_SCREEN);
    // The callback is handed to the host itself, so it holds the host weakly and does not prolong
    // its life.
    std::weak_ptr<hostforapp::HostForApp> host = _verbelHost;
    _verbelHost->init([host] {
        if (auto h = host.lock()) h->changeModule(std::string(FIRST_MODULE));
    });
    const StagePtr s = _runtime.stage();
    // Separate from the mute listener of onStageInit, which works from the moment the document is
    // on the stage; this pair holds and wakes the story, which exists only from here on.
    _storyDeactivate = s->on(Event::DEACTIVATE, [weak](Event&) {
        if (auto d = weak.lock()) d->desactivateHandler();
    });
    _storyActivate = s->on(Event::ACTIVATE, [weak](Event&) {
        if (auto d = weak.lock()) d->activateHandler();
    });
    if (build.env() == "DEV" && !build.isSimulator())
        PerformanceMonitor::getInstance(_runtime).showMonitor(self<VerbelRecit>(), 0.75);
}

// Module 0 brings the current screen back after a delay, module 1 hides it at once, and other
// numbers leave its visibility alone. In each case the chain starts again from its first step.
void VerbelRecit::moduleChangeHandler(hostforapp::HostEvent& event) {
    layoutHost();
    // An event without data counts as module 0.
    const int numMod = event.data() ? event.data()->numMod : 0;
    // A later change ends the wait, so the overlay never comes back over a
    // chapter opened within the delay.
    if (_homeTimer) {
        _homeTimer->stop();
        _homeTimer.reset();
    }
    if (numMod == 0) {
        showHomeLater();
    } else if (numMod == 1 && _currentScreen) {
        _currentScreen->setVisible(false);
        trace("VerbelRecit: screen", _currentScreen->name(), "hidden");
    }
    // Cleared before the chain starts, because the last step stops the chain without a search when
    // the flag is set.
    _verbelPadFixed = false;
    _moduleLoading = true;
    if (_loadAnim && !_loadAnim->isPlaying()) _loadAnim->play();
    // A change can arrive while the chain for the previous one still runs. Starting without
    // stopping would overwrite _chainFrame and lose the handle needed to remove the older frame
    // listener.
    stopChain();
    startChain();
}

void VerbelRecit::showHomeLater() {
    _homeTimer = std::make_shared<Timer>(HOME_RETURN_DELAY_MS, 1);
    std::weak_ptr<VerbelRecit> weak = self<VerbelRecit>();
    _homeTimer->on("timer", [weak](Event&) {
        auto d = weak.lock();
        if (!d) return;
        // Emptied so that the next module change finds no timer to stop.
        d->_homeTimer.reset();
        // The screen current at that moment.
        if (!d->_currentScreen) return;
        d->_currentScreen->setVisible(true);
        trace("VerbelRecit: screen", d->_currentScreen->name(), "shown");
    });
    _homeTimer->start();
}

// The host's layout -------------------------------------------------------

void VerbelRecit::layoutHost() {
    // The story fills the screen's width and is centred in height. On 1024 x 768 the scale is
    // 1.28, the story is 768 high and y is 0. On 1920 x 1080 the scale is 2.4, the height 1440 and
    // y is -180, so 180 pixels are cut at the top and at the bottom.
    if (!_verbelHost) return;
    if (_verbelHost->activeModule)
        if (auto main = std::dynamic_pointer_cast<DisplayObject>(_verbelHost->activeModule->moduleMain())) {
            main->setScaleX(1);
            main->setScaleY(1);
        }
    const Point screen = screenSize();
    const double s = screen.x / STORY_WIDTH;
    _verbelHost->setScaleX(s);
    _verbelHost->setScaleY(s);
    _verbelHost->setY(0.5 * (screen.y - STORY_HEIGHT * s));
    // Comes last because the bar's size and place are worked out from the host scale and position
    // just set.
    tryFixLoadBar();
}

void VerbelRecit::tryFixLoadBar() {
    auto layer = hostLayer("load_anim");
    // A layer can only be found when _verbelHost is set, so its scale is read below without
    // another test.
    if (!layer || layer->numChildren() == 0) return;
    auto bar = layer->getChildAt(layer->numChildren() - 1);
    auto parent = bar->parent();
    const double s = _verbelHost->scaleX();
    const double t = _verbelHost->scaleY();
    // Dividing by s cancels the host's scale, so the bar appears at 1024 / 800 = 1.28 at any host
    // scale. With s = 2.4 its own scale is about 0.533.
    bar->setScaleX(1024 / s / 800);
    const Point full = fullScreenSize();
    bar->setX(parent->globalToLocal(Point{0, 0}).x);
    // Puts the bar's origin 768 screen pixels above the bottom edge. On 1920 x 1080, with the
    // layer at the host's origin, the bottom is (1080 + 180) / 2.4 = 525 in the layer; less 768 /
    // 2.4 = 320 this gives 205, which is 312 on the screen.
    bar->setY(parent->globalToLocal(Point{full.x, full.y}).y - 768 / t);
}

MovieClipPtr VerbelRecit::getModuleMenu() const {
    // Without a content layer the token's container is null, and the search then reports nothing
    // found.
    SearchToken token{hostLayer("content"), 0, nullptr};
    return searchMenuInChildren(token) ? token.menuClip : nullptr;
}

// Meant to run once per module: a second call would multiply the scale again, from 1.5 to 2.25.
// The chain ensures this by setting _verbelPadFixed and stopping after the first success.
bool VerbelRecit::fixMenu() {
    auto menu = getModuleMenu();
    if (!menu) return false;
    // The screen's top edge in the menu's own coordinates. With no scaling and the menu 40 pixels
    // down, p.y is -40 and the menu moves up to the edge. This is read before the enlargement
    // below, which would change the conversion.
    const Point p = menu->globalToLocal(Point{0, 0});
    menu->setY(menu->y() + p.y);
    if (!supportlib::MobileUtils::isTablet(_runtime.deviceProfile())) {
        const double scale = 1.5 * menu->scaleX();
        menu->setScaleX(scale);
        menu->setScaleY(scale);
    }
    return true;
}

// The chain after a module change -----------------------------------------

void VerbelRecit::startChain() {
    _chain = Chain::WaitLoadAnim;
    std::weak_ptr<VerbelRecit> weak = self<VerbelRecit>();
    _chainFrame = on(Event::ENTER_FRAME, [weak](Event&) {
        if (auto d = weak.lock()) d->onChainFrame();
    });
}

void VerbelRecit::stopChain() {
    _chain = Chain::None;
    if (_chainFrame) removeEventListener(Event::ENTER_FRAME, _chainFrame);
    _chainFrame.reset();
    // The layer is held weakly: if it is gone, its listener went with it and there is nothing to
    // remove.
    if (auto content = _watchedContent.lock(); content && _contentAdded)
        content->removeEventListener(Event::ADDED, _contentAdded);
    _contentAdded.reset();
    _watchedContent.reset();
}

// Runs one step per frame, and a step that is satisfied only names the next. The menu is therefore
// fixed in the third frame after a change at the earliest.
void VerbelRecit::onChainFrame() {
    switch (_chain) {
    case Chain::WaitLoadAnim: checkForLoadAnimBeforePadFix(); break;
    case Chain::WaitLoadCompleted: checkForLoadCompletedBeforePadFix(); break;
    case Chain::PadFix: checkForPadFixRequired(); break;
    case Chain::None: break;
    }
}

// Waits for the load layer to fill. Without this step, a layer still empty before loading begins
// would pass for a finished load.
void VerbelRecit::checkForLoadAnimBeforePadFix() {
    auto layer = hostLayer("load_anim");
    if (!layer || layer->numChildren() == 0) return;
    // The bar may not have existed when layoutHost ran, so it is placed now that it has appeared.
    tryFixLoadBar();
    _chain = Chain::WaitLoadCompleted;
}

void VerbelRecit::checkForLoadCompletedBeforePadFix() {
    if (loadLayerBusy()) return;
    // The new module has started: a back key's hold on the story ends.
    if (_holds.backKey) holdStory(&Holds::backKey, false);
    // Cleared before updateLoadAnim, which leaves the animation playing while this is set.
    _moduleLoading = false;
    updateLoadAnim();
    _chain = Chain::PadFix;
    // Forces a first search in the new module, even if nothing is added to the layer from now on.
    _contentChanged = true;
}

void VerbelRecit::checkForPadFixRequired() {
    auto content = hostLayer("content");
    // Until both layers exist the step is simply tried again in the next frame.
    if (!content || !hostLayer("menu")) return;
    if (_verbelPadFixed) return stopChain();
    if (_watchedContent.lock() != content) {
        // The search runs again only when something has joined the tree
        // under "content" (a module without a menu is not walked every frame).
        std::weak_ptr<VerbelRecit> weak = self<VerbelRecit>();
        _watchedContent = content;
        _contentAdded = content->on(Event::ADDED, [weak](Event&) {
            if (auto d = weak.lock()) d->_contentChanged = true;
        });
        _contentChanged = true;
    }
    if (!_contentChanged) return;
    // Cleared before the search, so that anything added while it runs leads to another search in
    // the next frame.
    _contentChanged = false;
    ++_menuSearches;
    // When no menu is found the chain stays in this step until the next module change, and each
    // frame costs little more than the test of the flag.
    if (fixMenu()) {
        _verbelPadFixed = true;
        stopChain();
    }
}

// Helpers ----------------------------------------------------------------

std::shared_ptr<Sprite> VerbelRecit::hostLayer(const std::string& name) const {
    // The host, its engine and its configuration can each be absent early on, and an unknown name
    // gives null too, so callers test one pointer for all these cases.
    if (!_verbelHost || !_verbelHost->hostEngine()) return nullptr;
    const auto& config = _verbelHost->hostEngine()->config();
    if (!config) return nullptr;
    auto it = config->layers.find(name);
    return it == config->layers.end() ? nullptr : it->second;
}

// A missing layer counts as not busy, the same as an empty one.
bool VerbelRecit::loadLayerBusy() const {
    auto layer = hostLayer("load_anim");
    return layer && layer->numChildren() > 0;
}

Point VerbelRecit::screenSize() const {
    const StagePtr& s = _runtime.stage();
    return Point{static_cast<double>(s->stageWidth()), static_cast<double>(s->stageHeight())};
}

Point VerbelRecit::fullScreenSize() const {
    const DeviceProfile& device = _runtime.deviceProfile();
    return Point{static_cast<double>(device.fullScreenWidth), static_cast<double>(device.fullScreenHeight)};
}

DisplayObjectPtr VerbelRecit::interfaceChild(const std::string& name) const {
    auto* container = _interface ? _interface->asContainer() : nullptr;
    return container ? container->getChildByName(name) : nullptr;
}

// A child of that name that is not a MovieClip counts as missing.
MovieClipPtr VerbelRecit::interfaceClip(const std::string& name) const {
    return std::dynamic_pointer_cast<MovieClip>(interfaceChild(name));
}

} // namespace app
