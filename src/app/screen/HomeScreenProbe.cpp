// The other-apps button's way past the gate. The connectivity probe and
// the in-app alert are not in this build yet: the gate's success opens the
// other-apps screen at once.
#include "app/screen/HomeScreen.h"

#include "app/screen/ScreenConstants.h"

namespace app {

void HomeScreen::tryOpenMoreApps() {
    if (_networkPopupShown || _monitor) return;
    checkStatusForMoreApps(true);
}

void HomeScreen::checkStatusForMoreApps(bool reachable) {
    auto keep = self<HomeScreen>();
    _monitor.reset();
    if (reachable) return requestScreen(ScreenConstants::MOREAPPS_SCREEN);
    destroyMouseShield();
}

} // namespace app
