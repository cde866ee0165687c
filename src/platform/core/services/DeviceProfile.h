#pragma once
#include <string>

namespace platform {

// What the app may read of the device it runs on. One profile per runtime:
// the window backend fills it from a named profile of the content
// (devices/<name>.xml) and from the system; headless tests set it directly.
struct DeviceProfile {
    std::string name = "desktop";
    // The runtime's version text; its first word names the platform
    // ("IOS", "AND", "QNX", or a desktop word such as "LNX").
    std::string version = "LNX 1,0,0,0";
    // The operating system's own description ("iPhone OS 17.0 iPad2,1").
    std::string osDescription = "Linux";
    // Dots per inch; always above 0.
    double dpi = 96;
    // The full-screen size in pixels: the story area is drawn at this size.
    int fullScreenWidth = 800;
    int fullScreenHeight = 600;
    // The screen resolution the platform reports (may differ from the above).
    int resolutionX = 800;
    int resolutionY = 600;
    // The system language: a language code, possibly with a region ("zh-CN").
    std::string language = "en";
    // The installed application's id.
    std::string applicationId;
    // Set when the profile left these to the system (the window backend fills them).
    bool screenFromSystem = false;
    bool languageFromSystem = false;

    // The version text's first word (everything before the first blank).
    std::string platformWord() const { return version.substr(0, version.find(' ')); }
};

} // namespace platform
