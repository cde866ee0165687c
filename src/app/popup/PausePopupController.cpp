/*
 * Wires three popup buttons to two actions and announces them as events instead of closing
 * anything itself. create arms the buttons, a click plays a sound and dispatches, and destroy
 * disarms them.
 */
#include "app/popup/PausePopupController.h"

#include "app/audio/SoundManager.h"
#include "app/events/ScreenEvent.h"
#include "app/screen/ScreenConstants.h"

namespace app {

using namespace platform;

std::shared_ptr<PausePopupController> PausePopupController::create(Runtime& runtime, const MovieClipPtr& popup) {
    auto controller = std::make_shared<PausePopupController>(Passkey{}, runtime);
    controller->_popup = popup;
    // The buttons are members of the controller, so a strong pointer in their callbacks could keep
    // it alive through itself.
    std::weak_ptr<PausePopupController> weak = controller;
    auto close = [weak] {
        if (auto c = weak.lock()) c->onClose();
    };
    controller->_replay.arm(clipNamed(popup, "btn_replay"), close);
    controller->_play.arm(clipNamed(popup, "btn_play"), close);
    controller->_home.arm(clipNamed(popup, "btn_home"), [weak] {
        if (auto c = weak.lock()) c->onHome();
    });
    return controller;
}

void PausePopupController::destroy() {
    _replay.disarm();
    _home.disarm();
    _play.disarm();
    _popup.reset();
}

void PausePopupController::onClose() {
    SoundManager::getInstance(_runtime).playSFX(SoundManager::TAP_SFX2);
    ScreenEvent hide(ScreenEvent::HIDE_POPUP);
    dispatchEvent(hide);
}

void PausePopupController::onHome() {
    // A listener of the first event may drop the last outside owner of this controller; keep holds
    // it until the second event has been sent.
    auto keep = self<PausePopupController>();
    SoundManager::getInstance(_runtime).playSFX(SoundManager::TAP_SFX2);
    ScreenEvent hide(ScreenEvent::HIDE_POPUP);
    dispatchEvent(hide);
    ScreenEvent home(ScreenEvent::CHANGE_SCREEN, ScreenConstants::HOME_SCREEN);
    dispatchEvent(home);
}

} // namespace app
