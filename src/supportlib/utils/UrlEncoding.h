#pragma once
#include <string>
#include <string_view>

namespace supportlib {

// Percent-encodes `text` as one path segment: ASCII letters, digits and
// "-._~" stay, as do the characters of `alsoKept`; every other byte becomes
// "%XX" (upper-case hexadecimal).
std::string percentEncodeSegment(std::string_view text, std::string_view alsoKept = "");

} // namespace supportlib
