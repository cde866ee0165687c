#pragma once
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
// all text is escaped, so the result always parses. Unclosed tags are closed
// at the end and badly nested ones are closed and reopened. `mapFamily`
// turns a face name into the family handed to pango (null keeps it).
HtmlMarkup htmlToPangoMarkup(const std::string& html, std::string (*mapFamily)(const std::string&) = nullptr);

// Escapes text for pango markup (text and attribute values alike).
std::string escapeMarkup(const std::string& text);

} // namespace platform
