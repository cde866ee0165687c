#include "platform/appdata/DeviceProfileFile.h"

#include "platform/appdata/DataFile.h"
#include "platform/appdata/PlainName.h"
#include "platform/core/display/PixelBounds.h"

#include <algorithm>

namespace platform {

namespace {

constexpr std::uintmax_t kMaxProfileBytes = 16 * 1024;
constexpr std::size_t kMaxTextLength = 256;
constexpr int kMaxPixels = kMaxPixelSide; // what the stage canvas can take
constexpr int kMaxDpi = 2000;

std::string boundedText(const movie_xml::Element& e, const char* attr, bool required) {
    std::string t = required ? e.requiredText(attr) : e.text(attr).value_or("");
    if (t.size() > kMaxTextLength)
        e.fail("attribute " + std::string(attr) + " is longer than " + std::to_string(kMaxTextLength) + " characters");
    return t;
}

int boundedInteger(const movie_xml::Element& e, const char* attr, int max) {
    int v = e.requiredInteger(attr);
    if (v < 1 || v > max)
        e.fail("attribute " + std::string(attr) + "=\"" + std::to_string(v) + "\" is not between 1 and " +
               std::to_string(max));
    return v;
}

} // namespace

DeviceProfile loadDeviceProfile(const ContentFiles& files, const std::string& name) {
    if (!plainName(name, false, "-"))
        throw ContentFileError("\"" + name + "\" is not a device profile name (lower-case letters, digits, hyphens)");
    const std::string path = "devices/" + name + ".xml";
    if (!files.exists(path))
        throw ContentFileError("no device profile \"" + name + "\": " + (files.root() / path).string() + " is missing");
    DataFile file(files, path, "device", kMaxProfileBytes);
    static const char* const kScreen[] = {"width", "height", "dpi", "resolutionX", "resolutionY"};
    movie_xml::Element e(file.source(), file.root(),
                         {"version", "os", "width", "height", "dpi", "resolutionX", "resolutionY", "language",
                          "applicationId"});
    if (!e.children().empty()) e.fail("<device> takes no child elements");

    DeviceProfile p;
    p.name = name;
    p.version = boundedText(e, "version", true);
    p.osDescription = boundedText(e, "os", true);
    p.applicationId = boundedText(e, "applicationId", false);
    p.language = boundedText(e, "language", false);
    p.languageFromSystem = p.language.empty();

    int given = static_cast<int>(std::count_if(std::begin(kScreen), std::end(kScreen), [&](const char* a) { return e.has(a); }));
    if (given != 0 && given != 5)
        e.fail("the screen needs all of width, height, dpi, resolutionX and resolutionY, or none");
    p.screenFromSystem = given == 0;
    if (given) {
        p.fullScreenWidth = boundedInteger(e, "width", kMaxPixels);
        p.fullScreenHeight = boundedInteger(e, "height", kMaxPixels);
        p.dpi = boundedInteger(e, "dpi", kMaxDpi);
        p.resolutionX = boundedInteger(e, "resolutionX", kMaxPixels);
        p.resolutionY = boundedInteger(e, "resolutionY", kMaxPixels);
    }
    return p;
}

DeviceProfile startingDeviceProfile(const ContentFiles& files, const std::optional<std::string>& name) {
    if (name) return loadDeviceProfile(files, *name);
    DeviceProfile p;
    p.screenFromSystem = p.languageFromSystem = true;
    return p;
}

void fillFromSystem(DeviceProfile& profile, const ScreenInfo& screen, const std::string& locale) {
    if (profile.screenFromSystem && screen.width > 0 && screen.height > 0) {
        profile.fullScreenWidth = profile.resolutionX = screen.width;
        profile.fullScreenHeight = profile.resolutionY = screen.height;
        if (screen.dpi > 0) profile.dpi = screen.dpi;
    }
    if (profile.languageFromSystem && !locale.empty()) profile.language = locale;
}

} // namespace platform
