// Font description files ("key = value" lines).
#include "FuzzSupport.h"

#include "platform/render/FontDescription.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        // The second argument is only a label for messages. An exception of another type is not
        // caught here and ends the run.
        platform::parseFontDescription(fuzz::text(data, size), "fuzz.font");
    } catch (const platform::FontDescriptionError& e) {
        if (std::string_view(e.what()).find("fuzz.font") == std::string_view::npos) std::abort();
    }
    return 0;
}
