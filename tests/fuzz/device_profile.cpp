// A device profile (content/devices/<name>.xml): it reads, or is refused with
// an error naming the file; a profile that reads declares no more pixels
// than the stage's canvas takes.
#include "FuzzSupport.h"

#include "platform/appdata/DeviceProfileFile.h"
#include "platform/core/display/PixelBounds.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const testsupport::ScratchDir root;
    std::filesystem::create_directories(root.path() / "devices");
    testsupport::writeBytes(root.path() / "devices/fuzz.xml", std::string(fuzz::text(data, size)));
    const platform::ContentFiles files(root.path());
    try {
        const platform::DeviceProfile p = platform::loadDeviceProfile(files, "fuzz");
        for (int side : {p.fullScreenWidth, p.fullScreenHeight, p.resolutionX, p.resolutionY})
            if (!p.screenFromSystem && (side < 1 || side > platform::kMaxPixelSide)) std::abort();
    } catch (const platform::MovieFormatError& e) {
        if (std::string(e.what()).find("devices/fuzz.xml") == std::string::npos) std::abort();
    } catch (const platform::ContentFileError& e) {
        if (std::string(e.what()).find("devices/fuzz.xml") == std::string::npos) std::abort();
    }
    return 0;
}
