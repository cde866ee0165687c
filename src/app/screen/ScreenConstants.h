#pragma once

namespace app {

// The ids of the shell's screens and popups.
struct ScreenConstants {
    ScreenConstants() = delete;
    static constexpr const char* HOME_SCREEN = "home";
    static constexpr const char* CREDITS_SCREEN = "credits";
    static constexpr const char* MOREAPPS_SCREEN = "moreApps";
    static constexpr const char* PAUSE_POPUP = "pausePopup";
};

} // namespace app
