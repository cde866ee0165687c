#pragma once
// What the other-apps screen's tests share: the tablet they play on, the
// run made ready for the screen, and the form driven as a user drives it.
#include "app/configuration/NewsletterFlagStore.h"
#include "app/screen/moreapps/MoreAppsScreen.h"
#include "platform/core/display/Stage.h"
#include "platform/core/events/InputEvents.h"
#include "platform/core/runtime/Runtime.h"
#include "supportlib/configuration/CorvaneLibProjectConfig.h"
#include "supportlib/utils/MobileUtils.h"

#include <filesystem>
#include <memory>
#include <string>

namespace moreappstest {

// An Android tablet of 1024 by 768 in French.
inline platform::DeviceProfile tablet() {
    platform::DeviceProfile p;
    p.name = "test";
    p.version = "AND 33,0,0,0";
    p.osDescription = "Linux 5.10 Android 13";
    p.dpi = 132;
    p.fullScreenWidth = p.resolutionX = 1024;
    p.fullScreenHeight = p.resolutionY = 768;
    p.language = "fr";
    p.applicationId = "fr.verbel.recit001fr.complete";
    return p;
}

// The tablet's profile, the newsletter flag kept in `flagFolder`; the
// support library is left for the caller to set up.
inline void prepareRun(platform::Runtime& rt, const std::filesystem::path& flagFolder) {
    supportlib::MobileUtils::forgetTabletAnswer();
    supportlib::CorvaneLibProjectConfig::forgetHeldValues();
    rt.setDeviceProfile(tablet());
    rt.session().state<app::NewsletterFlagStore>(
        [flagFolder] { return std::make_shared<app::NewsletterFlagStore>(flagFolder); });
}

// A tap at the field, `email` typed (after what the field holds) and Enter.
inline void typeAndEnter(platform::Runtime& rt, const app::MoreAppsScreen& screen, const std::string& email) {
    const platform::Point p = screen.emailInput()->localToGlobal({5, 5});
    rt.stage()->pointerPress(p.x, p.y);
    rt.stage()->pointerRelease(p.x, p.y);
    rt.stage()->textInput(email);
    rt.stage()->keyPress(platform::Keyboard::ENTER);
}

// A tap beside the form: the field loses its focus (on the desktop, the
// on-screen keyboard closing).
inline void unfocus(platform::Runtime& rt) {
    rt.stage()->pointerPress(1000, 700);
    rt.stage()->pointerRelease(1000, 700);
}

} // namespace moreappstest
