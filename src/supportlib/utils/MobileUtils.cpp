#include "supportlib/utils/MobileUtils.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

namespace supportlib {

using platform::DeviceProfile;

std::string MobileUtils::os(const DeviceProfile& device) {
    std::string word = device.platformWord();
    if (word == "AND") return OS_ANDROID;
    if (word == "IOS") return OS_IOS;
    if (word == "QNX") return OS_BLACKBERRY;
    return OS_DESKTOP;
}

bool MobileUtils::isMobile(const DeviceProfile& device) {
    std::string word = device.platformWord();
    return word == "AND" || word == "IOS" || word == "QNX";
}

bool MobileUtils::isTablet(const DeviceProfile& device) {
    if (_tablet < 0) _tablet = getScreenDiagonal(device) > TABLET_DIAGONAL_THRESHOLD ? 1 : 0;
    return _tablet == 1;
}

double MobileUtils::getScreenDiagonal(const DeviceProfile& device) {
    if (!stage()) throw std::logic_error("You need to set the stage first");
    const DeviceProfile& p = device;
    // A dpi of 0 would make every screen infinitely large, and so a tablet.
    if (!(p.dpi > 0) || !std::isfinite(p.dpi))
        throw std::runtime_error("the device profile \"" + p.name + "\" has no usable screen density");
    double w = p.fullScreenWidth / p.dpi, h = p.fullScreenHeight / p.dpi;
    return std::sqrt(w * w + h * h);
}

std::string MobileUtils::getDeviceType(const DeviceProfile& device) {
    std::string system = os(device);
    if (system == OS_IOS) {
        const DeviceProfile& p = device;
        int a = std::min(p.resolutionX, p.resolutionY), b = std::max(p.resolutionX, p.resolutionY);
        std::string pair = std::to_string(a) + " " + std::to_string(b);
        if (pair == "768 1024") return DEVICE_IPAD;
        if (pair == "320 480") return DEVICE_IPHONE;
        if (pair == "640 960") return DEVICE_IPHONE4;
        return DEVICE_OTHER;
    }
    if (system == OS_ANDROID) return isTablet(device) ? DEVICE_ANDROID_TABLET : DEVICE_ANDROID_PHONE;
    return DEVICE_OTHER;
}

bool MobileUtils::isSimulator(const DeviceProfile& device) {
    std::string d = device.osDescription;
    for (char& c : d) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    bool simulator = false;
    if (d.find("iphone") != std::string::npos) simulator = false;
    if (d.find("windows") != std::string::npos) simulator = true;
    if (d.find("mac os") != std::string::npos) simulator = true;
    return simulator;
}

} // namespace supportlib
