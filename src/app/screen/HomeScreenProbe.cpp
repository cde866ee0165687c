// The other-apps button's way past the gate: a connectivity probe, then the
// other-apps screen or the no-connection alert.
#include "app/screen/HomeScreen.h"

#include "app/screen/ScreenConstants.h"
#include "platform/core/runtime/Runtime.h"
#include "platform/core/runtime/Trace.h"

namespace app {

using namespace platform;

void HomeScreen::tryOpenMoreApps() {
    if (_networkPopupShown || _monitor) return;
    std::weak_ptr<HomeScreen> weak = self<HomeScreen>();
    _monitor = _runtime.services().connectivity().check([weak](bool reachable) {
        if (auto s = weak.lock(); s && !s->_destroyed) s->checkStatusForMoreApps(reachable);
    });
}

void HomeScreen::checkStatusForMoreApps(bool reachable) {
    auto keep = self<HomeScreen>();
    // The probe's request is over; it is dropped in both cases.
    auto probe = std::move(_monitor);
    if (reachable) return requestScreen(ScreenConstants::MOREAPPS_SCREEN);
    if (_networkPopupShown) return;
    trace("HomeScreen: no connection");
    destroyMouseShield();
    _networkPopupShown = true;
    std::weak_ptr<HomeScreen> weak = keep;
    _alert = _runtime.services().alerts().show(
        AlertText{NO_CONNECTION_TITLE, NO_CONNECTION_MESSAGE, NO_CONNECTION_BUTTON}, [weak] {
            if (auto s = weak.lock()) s->_networkPopupShown = false;
        });
}

} // namespace app
