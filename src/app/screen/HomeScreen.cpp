/*
 * Loads the overlay movie, fits its two buttons to the device width and turns their clicks into
 * screen requests that wait for the parental gate. create() starts the load; its answer goes to
 * onUILoaded() or to the error handler, and both end in shown(), so a listener for COMPLETE is
 * told even when there is no movie. Callbacks hold the screen weakly, since the loader or the gate
 * may answer after it is gone, and those two also check _destroyed, which destroy() sets first. An
 * invisible shield on the stage holds back presses while the other-apps path runs.
 */
#include "app/screen/HomeScreen.h"

#include "app/audio/SoundManager.h"
#include "app/events/ScreenEvent.h"
#include "app/screen/ScreenConstants.h"
#include "platform/core/display/Stage.h"
#include "platform/core/events/InputEvents.h"
#include "platform/core/runtime/Runtime.h"
#include "platform/core/runtime/Trace.h"
#include "supportlib/configuration/CorvaneLibProjectConfig.h"
#include "supportlib/context/ICorvaneContext.h"

namespace app {

using namespace platform;

std::shared_ptr<HomeScreen> HomeScreen::create(Runtime& runtime) {
    auto screen = std::make_shared<HomeScreen>(Passkey{}, runtime);
    screen->setName(ScreenConstants::HOME_SCREEN);
    screen->_uiLoader = std::make_shared<supportlib::ApplicationDomainLoader>(runtime);
    // The screen owns the loader, so a shared pointer inside the loader's listeners would form a
    // cycle that keeps both alive.
    std::weak_ptr<HomeScreen> weak = screen;
    screen->_uiLoader->on(Event::COMPLETE, [weak](Event&) {
        if (auto s = weak.lock(); s && !s->_destroyed) s->onUILoaded();
    });
    screen->_uiLoader->on(ErrorEvent::IO_ERROR, [weak, &runtime](Event& e) {
        auto* error = dynamic_cast<ErrorEvent*>(&e);
        auto s = weak.lock();
        if (!s || s->_destroyed) return;
        const std::string why = error ? error->text() : std::string();
        trace("HomeScreen:", MOVIE, "could not be loaded:", why);
        runtime.diagnostics().report("HomeScreen", std::string(MOVIE) + ": " + why);
        s->shown();
    });
    screen->_uiLoader->load(MOVIE);
    return screen;
}

void HomeScreen::onUILoaded() {
    _uiLoader->removeAllEventListeners();
    _ui = _uiLoader->content();
    if (_ui) {
        addChild(_ui);
        init();
    }
    shown();
}

void HomeScreen::shown() {
    Event done(Event::COMPLETE);
    dispatchEvent(done);
}

void HomeScreen::init() {
    setAssetsLocale();
    // k is 1 on a device 1024 wide and 2 on one 2048 wide.
    const double k = _runtime.deviceProfile().fullScreenWidth / 1024.0;
    std::weak_ptr<HomeScreen> weak = self<HomeScreen>();
    if (auto apps = clipNamed(_ui, "btn_nosApps")) {
        const double w = apps->width(), h = apps->height(), a = apps->scaleX();
        apps->setY(apps->y() - h * a * (1 - k));
        apps->setX(apps->x() - w * a * (1 - k));
        apps->setScaleX(k * a);
        apps->setScaleY(k * a);
        _moreApps.arm(apps, [weak] {
            if (auto s = weak.lock()) s->onClickMoreApps();
        });
    } else {
        trace("HomeScreen:", MOVIE, "has no btn_nosApps");
    }
    if (auto credits = clipNamed(_ui, "btn_credits")) {
        const double b = credits->scaleX(), w = credits->width();
        // The margin of 10 scales with the clip: at width 2048, with k = 2, b = 1 and w = 90, x is
        // 2048 - 2 * 100 = 1848, and the clip, then 180 wide, leaves 20 free.
        credits->setX(_runtime.deviceProfile().fullScreenWidth - k * b * (w + 10));
        credits->setScaleX(k * b);
        credits->setScaleY(k * b);
        _credits.arm(credits, [weak] {
            if (auto s = weak.lock()) s->onClickCredits();
        });
        // This must follow arm(), which moves the clip to its idle label when it has one; frame 1
        // is where the button is to start.
        credits->gotoAndStop(1);
    } else {
        trace("HomeScreen:", MOVIE, "has no btn_credits");
    }
}

void HomeScreen::setAssetsLocale() {
    const auto locale = supportlib::CorvaneLibProjectConfig::appLocale(_runtime);
    for (const char* name : {"btn_nosApps", "btn_credits"}) {
        // clipNamed() accepts a null container, so a missing button and a missing "lang" clip both
        // end at the check below.
        auto lang = clipNamed(clipNamed(_ui, name), "lang");
        if (!lang) continue;
        // An id without an edition language leaves the clips where they stand.
        if (!locale || !showFrame(lang, *locale)) lang->stop();
    }
}

void HomeScreen::onClickMoreApps() {
    SoundManager::getInstance(_runtime).playSFX(SoundManager::TAP_SFX4);
    // The shield goes up before the gate is asked, so a second press cannot reach the buttons
    // meanwhile; a cancelled gate takes it down in parentalGateCanceled().
    createMouseShield();
    std::weak_ptr<HomeScreen> weak = self<HomeScreen>();
    supportlib::_corvane(_runtime)->parentalGate()->show(
        [weak] {
            if (auto s = weak.lock(); s && !s->_destroyed) s->tryOpenMoreApps();
        },
        [weak] {
            if (auto s = weak.lock(); s && !s->_destroyed) s->parentalGateCanceled();
        });
}

// Calling this again reuses the sprite and its listeners, so nothing is registered twice. The
// shield is a child of the stage, not of this screen, so removing the screen does not remove it;
// destroy() has to.
void HomeScreen::createMouseShield() {
    const StagePtr& stage = _runtime.stage();
    if (!_spMouseShield) {
        _spMouseShield = std::make_shared<Sprite>();
        _spMouseShield->setName("mouseShield");
        _spMouseShield->graphics().beginFill(0x000000, 0);
        _spMouseShield->graphics().drawRect(0, 0, stage->stageWidth(), stage->stageHeight());
        _spMouseShield->graphics().endFill();
    }
    auto swallow = [](Event& e) {
        e.preventDefault();
        e.stopImmediatePropagation();
    };
    if (!_shieldDown) _shieldDown = _spMouseShield->on(MouseEvent::MOUSE_DOWN, swallow);
    if (!_shieldUp) _shieldUp = _spMouseShield->on(MouseEvent::MOUSE_UP, swallow);
    stage->addChild(_spMouseShield);
}

void HomeScreen::destroyMouseShield() {
    // Without a shield this does nothing, so destroy() can call it whatever state the screen is
    // in.
    if (!_spMouseShield) return;
    _spMouseShield->removeEventListener(MouseEvent::MOUSE_DOWN, _shieldDown);
    _spMouseShield->removeEventListener(MouseEvent::MOUSE_UP, _shieldUp);
    _shieldDown.reset();
    _shieldUp.reset();
    if (auto parent = _spMouseShield->parent()) parent->removeChild(_spMouseShield);
    _spMouseShield.reset();
}

void HomeScreen::parentalGateCanceled() {
    trace("HomeScreen: parental gate not passed");
    destroyMouseShield();
}

void HomeScreen::onClickCredits() {
    SoundManager::getInstance(_runtime).playSFX(SoundManager::TAP_SFX1);
    std::weak_ptr<HomeScreen> weak = self<HomeScreen>();
    // Unlike the other-apps button, this passes no cancel callback: there is no shield to take
    // down when the gate is refused.
    supportlib::_corvane(_runtime)->parentalGate()->show([weak] {
        if (auto s = weak.lock(); s && !s->_destroyed) s->doOpenCredits();
    });
}

void HomeScreen::doOpenCredits() {
    trace("HomeScreen: parental gate passed");
    requestScreen(ScreenConstants::CREDITS_SCREEN);
}

void HomeScreen::requestScreen(const char* id) {
    // A listener may destroy and release this screen during the dispatch; the extra reference
    // keeps it alive until the method returns.
    auto keep = self<HomeScreen>();
    ScreenEvent request(ScreenEvent::CHANGE_SCREEN, id);
    dispatchEvent(request);
}

void HomeScreen::destroy() {
    _destroyed = true;
    destroyMouseShield();
    _moreApps.disarm();
    _credits.disarm();
    _monitor.reset();
    _alert.reset();
    if (_uiLoader) {
        _uiLoader->removeAllEventListeners();
        _uiLoader->unload();
    }
    _uiLoader.reset();
    _ui.reset();
}

} // namespace app
