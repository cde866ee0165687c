// The HTML subset of text fields: whatever comes in, the pango markup that
// comes out parses.
#include "FuzzSupport.h"

#include "platform/render/HtmlMarkup.h"

#include <pango/pango.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const platform::HtmlMarkup out = platform::htmlToPangoMarkup(std::string(fuzz::text(data, size)));
    GError* error = nullptr;
    if (!pango_parse_markup(out.markup.c_str(), -1, 0, nullptr, nullptr, nullptr, &error)) {
        // Text that is not UTF-8 is the one thing pango refuses on its own.
        const bool invalidText = !g_utf8_validate(reinterpret_cast<const char*>(data), static_cast<gssize>(size), nullptr);
        g_error_free(error);
        if (!invalidText) std::abort();
    }
    return 0;
}
