#pragma once
#include "platform/core/display/MarkupText.h"

#include <optional>
#include <string>

namespace platform {

// A text field's HTML subset turned into pango markup.
struct HtmlMarkup {
    std::string markup;
    // The alignment of the first paragraph that names one ("left", "center",
    // "right", "justify"); pango aligns a whole layout, not each paragraph.
    std::optional<std::string> align;
};

// Converts the HTML subset (b, i, u, br, p with align, font with face, size
// and color) into pango markup. Every other tag is dropped, its content kept;
// all text is escaped, so the result always parses. The HTML need not nest
// properly: each run of text gets the style of the elements open at that
// point, and the work and the markup grow in step with the HTML. Elements
// nested more than 100 deep are ignored (traced once), their text kept.
// `mapFamily` turns a face name into the family handed to pango (null keeps
// it).
HtmlMarkup htmlToPangoMarkup(const std::string& html, std::string (*mapFamily)(const std::string&) = nullptr);

} // namespace platform
