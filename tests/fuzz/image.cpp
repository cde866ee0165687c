// Image decoding: PNG or JPEG bytes to bitmap data.
#include "FuzzSupport.h"

#include "platform/image/ImageDecode.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        platform::BitmapDataPtr bitmap = platform::decodeImage(std::vector<std::uint8_t>(data, data + size), "fuzz.png");
        if (!bitmap) std::abort();
    } catch (const platform::ContentFileError&) {
    }
    return 0;
}
