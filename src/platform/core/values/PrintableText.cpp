/*
 * Walks the text once, copying printable ASCII and whole valid UTF-8 sequences and escaping other
 * bytes one by one. A backslash is printable and stays as it is, which is why a second pass
 * changes nothing.
 */
#include "platform/core/values/PrintableText.h"

#include <cstdio>

namespace platform {

namespace {
// The length of the valid UTF-8 sequence at `i` (1 to 4), or 0.
size_t utf8Length(std::string_view s, size_t i) {
    const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned c = b(i);
    size_t n = 0;
    // The smallest code each length may carry; a lower one is an overlong form and is refused
    // below.
    unsigned min = 0;
    if (c >= 0xC2 && c <= 0xDF) n = 2, min = 0x80;
    else if (c >= 0xE0 && c <= 0xEF) n = 3, min = 0x800;
    else if (c >= 0xF0 && c <= 0xF4) n = 4, min = 0x10000;
    else return 0;
    if (i + n > s.size()) return 0;
    // Strips the length marker. For C3 A9, n is 2 and the mask 0x1F, so the code starts as 3 and
    // becomes (3 << 6) | 0x29 = 0xE9.
    unsigned code = c & (0x3F >> (n - 1));
    for (size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return 0;
        code = (code << 6) | (b(i + k) & 0x3F);
    }
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
    return n;
}
} // namespace

std::string printableText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
            ++i;
            continue;
        }
        if (c >= 0x80) {
            if (const size_t n = utf8Length(text, i)) {
                out.append(text.substr(i, n));
                i += n;
                continue;
            }
        }
        switch (c) {
        case '\0': out += "\\0"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default: {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            out += hex;
        }
        }
        // One byte only, so a valid sequence right after a bad byte is still recognised.
        ++i;
    }
    return out;
}

} // namespace platform
