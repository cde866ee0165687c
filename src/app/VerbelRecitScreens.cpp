// The document class's screens and popup slot, the back key, and what it
// does as the app leaves and regains the foreground.
#include "app/VerbelRecit.h"

#include "app/events/ScreenEvent.h"
#include "app/popup/PausePopupController.h"
#include "app/screen/CreditScreen.h"
#include "app/screen/HomeScreen.h"
#include "app/screen/moreapps/MoreAppsScreen.h"
#include "app/screen/ScreenConstants.h"
#include "capsule/Restartable.h"
#include "platform/audio/SoundMixer.h"
#include "platform/core/display/Stage.h"
#include "platform/core/events/InputEvents.h"
#include "platform/core/runtime/Runtime.h"
#include "platform/core/runtime/Trace.h"

namespace app {

using namespace platform;

namespace {
// Switches the screen and the popup shown over the story, and decides when the story sleeps.
// Screens and popup controllers ask for changes through events; the listeners read the wanted name
// with requestedScreen, which gives null for an event of another type, and pass it to
// onChangeScreen or onShowPopup. Those detach the old object and its listeners before building the
// next. Each reason for sleep is a flag of its own, set through holdStory, so ending one does not
// wake a story that another still holds.
const std::string* requestedScreen(Event& e) {
    auto* request = dynamic_cast<ScreenEvent*>(&e);
    return request ? &request->screen() : nullptr;
}
} // namespace

// Screens -------------------------------------------------------------------

void VerbelRecit::onChangeScreen(const std::string& id) {
    // Asking for the screen already shown changes nothing, so it is neither rebuilt nor restarted.
    if (_currentScreen && _currentScreen->name() == id) return;
    if (_loadAnim && !_loadAnim->isPlaying()) _loadAnim->play();
    _screenShown = false;
    if (_currentScreen) {
        // The move empties _currentScreen before destroy runs, while the local pointer keeps the
        // old screen alive to the end of the block. This matters because the request may come from
        // a listener on that very screen.
        auto leaving = std::move(_currentScreen);
        leaving->removeEventListener(ScreenEvent::CHANGE_SCREEN, _screenChange);
        leaving->removeEventListener(Event::COMPLETE, _screenShownHandler);
        _screenShownHandler.reset();
        // Only the home screen sets this listener.
        if (_screenPopup) leaving->removeEventListener(ScreenEvent::SHOW_POPUP, _screenPopup);
        _screenChange.reset();
        _screenPopup.reset();
        leaving->destroy();
        if (leaving->parent()) leaving->parent()->removeChild(leaving);
    }
    // Undoes the hiding done for the credits or other-apps screen; their branches below hide the
    // host again when needed.
    if (_verbelHost) _verbelHost->setVisible(true);
    std::weak_ptr<VerbelRecit> weak = self<VerbelRecit>();
    std::shared_ptr<IScreen> screen;
    if (id == ScreenConstants::HOME_SCREEN) {
        screen = HomeScreen::create(_runtime);
        _screenPopup = screen->on(ScreenEvent::SHOW_POPUP, [weak](Event& e) {
            auto d = weak.lock();
            if (const std::string* popup = requestedScreen(e); d && popup) d->onShowPopup(*popup);
        });
        holdStory(&Holds::screen, false);
        if (_verbelHost && _verbelHost->activeModule) {
            // An active module that is not Restartable is left as it is.
            if (auto restartable = std::dynamic_pointer_cast<capsule::Restartable>(_verbelHost->activeModule->swf()))
                restartable->restart();
        } else if (_verbelHost) {
            _verbelHost->activeModuleDestroy();
        }
    } else if (id == ScreenConstants::CREDITS_SCREEN) {
        screen = CreditScreen::create(_runtime);
        holdStory(&Holds::screen, true);
        if (_verbelHost) _verbelHost->setVisible(false);
        // One scale serves both axes, which keeps the proportions; on a full screen of 1920 x 1080
        // it is about 0.703.
        screen->setScaleX(_minScaleX);
        screen->setScaleY(_minScaleX);
        screen->setX(_minDecX);
    } else if (id == ScreenConstants::MOREAPPS_SCREEN) {
        screen = MoreAppsScreen::create(_runtime);
        holdStory(&Holds::screen, true);
        if (_verbelHost) _verbelHost->setVisible(false);
    } else {
        trace("VerbelRecit: no screen", id);
        return;
    }
    _currentScreen = screen;
    // Listening starts before the screen joins the tree, so a COMPLETE sent while it is being
    // added is not missed.
    listenToScreen(screen);
    addChild(screen);
    trace("VerbelRecit: screen", id);
}

void VerbelRecit::listenToScreen(const std::shared_ptr<IScreen>& screen) {
    std::weak_ptr<VerbelRecit> weak = self<VerbelRecit>();
    _screenShownHandler = screen->on(Event::COMPLETE, [weak](Event&) {
        auto d = weak.lock();
        if (!d) return;
        d->_screenShown = true;
        d->updateLoadAnim();
    });
    _screenChange = screen->on(ScreenEvent::CHANGE_SCREEN, [weak](Event& e) {
        auto d = weak.lock();
        if (const std::string* id = requestedScreen(e); d && id) d->onChangeScreen(*id);
    });
}

void VerbelRecit::updateLoadAnim() {
    // Called both when the screen's movie is shown and when the module has started, in either
    // order; the later of the two stops the animation.
    if (_loadAnim && _screenShown && !_moduleLoading) _loadAnim->stop();
}

// The popup slot ------------------------------------------------------------

void VerbelRecit::onShowPopup(const std::string& id) {
    // The pause clip is reused from one showing to the next, so the earlier controller is
    // destroyed before a new one is made for the same clip.
    forgetPopup();
    std::weak_ptr<VerbelRecit> weak = self<VerbelRecit>();
    if (id == ScreenConstants::PAUSE_POPUP) {
        // Taken out of the interface movie at its first showing, kept for the next.
        if (!_popupPause) _popupPause = interfaceClip("popup_pause");
        auto clip = _popupPause;
        if (!clip) {
            trace("VerbelRecit:", INTERFACE_MOVIE, "has no popup_pause");
            return;
        }
        auto controller = PausePopupController::create(_runtime, clip);
        _popupChange = controller->on(ScreenEvent::CHANGE_SCREEN, [weak](Event& e) {
            auto d = weak.lock();
            if (const std::string* screen = requestedScreen(e); d && screen) d->onChangeScreen(*screen);
        });
        _currentPopup = clip;
        _popupController = controller;
    } else {
        trace("VerbelRecit: no popup", id);
        return;
    }
    _popupHide = _popupController->on(ScreenEvent::HIDE_POPUP, [weak](Event&) {
        if (auto d = weak.lock()) d->onHidePopup();
    });
    _popupShow = _popupController->on(ScreenEvent::SHOW_POPUP, [weak](Event& e) {
        auto d = weak.lock();
        if (const std::string* popup = requestedScreen(e); d && popup) d->onShowPopup(*popup);
    });
    _currentPopup->setScaleX(_minScaleX);
    _currentPopup->setScaleY(_minScaleX);
    _currentPopup->setX(_minDecX);
    addChild(_currentPopup);
    trace("VerbelRecit: popup", id);
}

// Only takes the clip off the display. _currentPopup and its controller remain until the next
// onShowPopup calls forgetPopup, so a set _currentPopup does not mean that a popup is visible.
void VerbelRecit::onHidePopup() {
    if (_currentPopup && _currentPopup->parent()) _currentPopup->parent()->removeChild(_currentPopup);
    trace("VerbelRecit: popup hidden");
}

void VerbelRecit::forgetPopup() {
    if (_currentPopup && _currentPopup->parent()) _currentPopup->parent()->removeChild(_currentPopup);
    _currentPopup.reset();
    // The local pointer owns the controller until destroy has returned, although the member is
    // already empty. With no popup the block is skipped.
    if (auto controller = std::move(_popupController)) {
        controller->removeEventListener(ScreenEvent::HIDE_POPUP, _popupHide);
        controller->removeEventListener(ScreenEvent::SHOW_POPUP, _popupShow);
        if (_popupChange) controller->removeEventListener(ScreenEvent::CHANGE_SCREEN, _popupChange);
        controller->destroy();
    }
    _popupHide.reset();
    _popupShow.reset();
    _popupChange.reset();
}

// The back key ----------------------------------------------------------------

void VerbelRecit::onDeviceKeyDown(KeyboardEvent& event) {
    if (event.keyCode() != Keyboard::BACK) return;
    // During the splash the platform's default applies.
    if (!_currentScreen) return;
    if (_currentScreen->name() == ScreenConstants::HOME_SCREEN) {
        if (!_verbelHost || !_verbelHost->activeModule) return;
        if (_verbelHost->activeModule->id() == FIRST_MODULE) return exitApp();
        // Comes before the busy test, so a key ignored during a change does not fall through to
        // the platform's default.
        event.preventDefault();
        // One change at a time: a back key while a module is loading adds none.
        if (_verbelHost->changing() || loadLayerBusy()) {
            trace("VerbelRecit: back key ignored while the module changes");
            return;
        }
        // The hold ends in checkForLoadCompletedBeforePadFix, once the load layer has emptied
        // again.
        holdStory(&Holds::backKey, true);
        _verbelHost->changeModule(std::string(FIRST_MODULE));
        return;
    }
    event.preventDefault();
    onChangeScreen(ScreenConstants::HOME_SCREEN);
}

void VerbelRecit::exitApp() {
    trace("VerbelRecit: exit");
    _runtime.device().requestExit();
}

// Leaving and regaining the foreground ----------------------------------------

void VerbelRecit::onDeactivate() {
    SoundMixer::setSoundTransform(_runtime, SoundTransform{0, 0});
    trace("VerbelRecit: volume 0");
    // Two deactivations in a row still leave a single listener for the return.
    if (_soundReactivate) return;
    std::weak_ptr<VerbelRecit> weak = self<VerbelRecit>();
    _soundReactivate = _runtime.stage()->on(Event::ACTIVATE, [weak](Event&) {
        if (auto d = weak.lock()) d->onReactivate();
    });
}

void VerbelRecit::onReactivate() {
    _runtime.stage()->removeEventListener(Event::ACTIVATE, _soundReactivate);
    _soundReactivate.reset();
    // The volume returns to full, whatever it was before the app left.
    SoundMixer::setSoundTransform(_runtime, SoundTransform{1, 0});
    trace("VerbelRecit: volume 1");
}

void VerbelRecit::desactivateHandler() { holdStory(&Holds::background, true); }

void VerbelRecit::activateHandler() {
    // Only the background's hold ends: a story held behind the credits or
    // by the back key stays asleep.
    holdStory(&Holds::background, false);
    layoutHost();
    fixPlayPauseJerking();
}

// A button that is playing goes to frame 1 and stops; one standing still keeps its frame. Without
// a menu nothing happens.
void VerbelRecit::fixPlayPauseJerking() {
    auto menu = getModuleMenu();
    if (!menu) return;
    for (const char* name : {"BT_PAUSE", "BT_PLAY"}) {
        auto button = std::dynamic_pointer_cast<MovieClip>(menu->getChildByName(name));
        if (button && button->isPlaying()) button->gotoAndStop(1);
    }
}

// The pointer to member picks the flag, and the host is told whether any flag remains. If the back
// key and the background both hold the story, ending the background's hold still sends
// pause(true). Before the host exists the flag is only stored, and the first call after its
// creation passes on the combined state.
void VerbelRecit::holdStory(bool Holds::*why, bool held) {
    _holds.*why = held;
    if (_verbelHost) _verbelHost->pause(_holds.any());
}

} // namespace app
