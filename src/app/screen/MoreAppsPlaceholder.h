#pragma once
#include "app/screen/IScreen.h"
#include "app/screen/ScreenConstants.h"

#include <memory>

namespace app {

// The other-apps screen's place, "moreApps", until that screen exists: an
// empty screen, left with the back key.
class MoreAppsPlaceholder : public IScreen {
public:
    static std::shared_ptr<MoreAppsPlaceholder> create() {
        auto screen = std::make_shared<MoreAppsPlaceholder>();
        screen->setName(ScreenConstants::MOREAPPS_SCREEN);
        return screen;
    }
    void destroy() override {}
    const char* className() const override { return "MoreAppsPlaceholder"; }
};

} // namespace app
