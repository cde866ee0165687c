#pragma once
#include "platform/core/services/DeviceProfile.h"
#include "platform/core/display/Stage.h"

#include <memory>
#include <string>

namespace supportlib {

// Which device the app runs on: operating system, tablet or phone, device
// kind. Everything comes from the device profile the caller hands in (its
// runtime's). Static members only.
class MobileUtils {
public:
    MobileUtils() = delete;

    static constexpr const char* IOS = "IOS";
    static constexpr const char* ANDROID = "ANDROID";
    static constexpr const char* BLACKBERRY = "BB";
    static constexpr const char* OS_DESKTOP = "DESKTOP";
    static constexpr const char* OS_IOS = "IOS";
    static constexpr const char* OS_BLACKBERRY = "BLACKBERRY";
    static constexpr const char* OS_ANDROID = "ANDROID";
    static constexpr const char* DEVICE_IPAD = "IPAD";
    static constexpr const char* DEVICE_IPHONE = "IPHONE";
    static constexpr const char* DEVICE_IPHONE4 = "IPHONE 4";
    static constexpr const char* DEVICE_ANDROID_PHONE = "DEVICE_ANDROID_PHONE";
    static constexpr const char* DEVICE_ANDROID_TABLET = "DEVICE_ANDROID_TABlET";
    static constexpr const char* DEVICE_OTHER = "DEVICE_OTHER";

    // A screen with a larger diagonal, in inches, is a tablet.
    static inline double TABLET_DIAGONAL_THRESHOLD = 6.5;

    // The stage whose full-screen size the screen tests use (held weakly:
    // the runtime owns it).
    static platform::StagePtr stage() { return _stage.lock(); }
    static void setStage(const platform::StagePtr& s) { _stage = s; }

    // "ANDROID", "IOS", "BLACKBERRY" or "DESKTOP", from the runtime version's first word.
    static std::string os(const platform::DeviceProfile& device);
    static bool isIOS(const platform::DeviceProfile& device) { return os(device) == IOS; }
    static bool isMobile(const platform::DeviceProfile& device);
    // Decided at the first successful read and held for the run.
    static bool isTablet(const platform::DeviceProfile& device);
    // Inches, from the profile's dpi and the full-screen size. Throws
    // std::logic_error "You need to set the stage first" without a stage,
    // and std::runtime_error when the profile's dpi is not above 0.
    static double getScreenDiagonal(const platform::DeviceProfile& device);
    static std::string getDeviceType(const platform::DeviceProfile& device);
    // Whether the OS description names a desktop system (a simulator).
    static bool isSimulator(const platform::DeviceProfile& device);

    // Forgets the held tablet answer (tests start each case afresh).
    static void forgetTabletAnswer() { _tablet = -1; }

private:
    static inline std::weak_ptr<platform::Stage> _stage;
    static inline int _tablet = -1; // -1 not yet known, 1 tablet, 0 phone
};

} // namespace supportlib
