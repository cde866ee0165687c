#pragma once
#include <string>
#include <string_view>

namespace platform {

// `text` as it can be shown on one line of a terminal: control characters
// (a NUL, a line break) as C escapes ("\0", "\n", "\x1B") and bytes that are
// no UTF-8 as "\xNN"; valid UTF-8 stays as it is. A text escaped already
// comes out the same, so a line may pass through it twice.
std::string printableText(std::string_view text);

} // namespace platform
