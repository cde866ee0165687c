#pragma once
#include <string>

namespace platform {

// Escapes text for markup (the HTML subset of text fields, pango markup,
// XML): "&", "<", ">" and both quotes become entities, so the result is
// plain text inside an element and inside a quoted attribute alike. NUL
// characters are dropped.
std::string escapeMarkup(const std::string& text);

} // namespace platform
