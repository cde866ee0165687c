/*
 * Decodes entities to UTF-8, escapes text for markup and finds where tags end. decodeEntities()
 * hands each "&" to decodeEntity(), which returns the length it consumed, or 0 to have the "&"
 * copied as it stands.
 */
#include "platform/core/display/MarkupText.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <utility>

namespace platform {

namespace {

// The lead byte tells the length and each later byte carries six bits: U+00E9 becomes C3 A9. The
// caller has already excluded surrogates and values above 0x10FFFF.
void appendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

} // namespace

size_t decodeEntity(const std::string& html, size_t i, std::string& out) {
    // The longest entity ("&#x10FFFF;") is ten characters: looking further
    // would make text full of "&" cost the square of its length.
    size_t semi = html.substr(i, 11).find(';');
    if (semi == std::string::npos) return 0;
    // The search ran on a copy starting at i, so its result is moved back to a position in html.
    semi += i;
    std::string name = html.substr(i + 1, semi - i - 1);
    static const std::pair<const char*, const char*> named[] = {
        {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}, {"nbsp", "\xC2\xA0"}};
    for (auto& [n, v] : named) {
        if (name == n) {
            out += v;
            return semi - i + 1;
        }
    }
    if (name.size() >= 2 && name[0] == '#') {
        bool hex = name[1] == 'x' || name[1] == 'X';
        std::string digits = name.substr(hex ? 2 : 1);
        // Eight digits at most keep the value within 32 bits, and checking each one matters
        // because strtoul would also accept spaces and a sign.
        if (digits.empty() || digits.size() > 8) return 0;
        for (char c : digits)
            if (!(hex ? std::isxdigit(static_cast<unsigned char>(c)) : std::isdigit(static_cast<unsigned char>(c))))
                return 0;
        unsigned long cp = std::strtoul(digits.c_str(), nullptr, hex ? 16 : 10);
        // NUL, surrogates and values beyond Unicode are dropped.
        if (cp != 0 && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF)) appendUtf8(out, std::uint32_t(cp));
        // A dropped character still returns its length, so its entity vanishes from the text.
        return semi - i + 1;
    }
    return 0;
}

std::string decodeEntities(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size();) {
        if (s[i] == '&') {
            if (size_t n = decodeEntity(s, i, out)) {
                // Decoded output is not scanned again: "&amp;lt;" becomes "&lt;", not "<".
                i += n;
                continue;
            }
        }
        out += s[i++];
    }
    return out;
}

// In "<a <b>" the calls for 0 and 3 both return 5, the second without a new search.
size_t MarkupTagFinder::tagEnd(size_t i) {
    if (i + 1 >= _html.size() || _html[i] != '<') return std::string::npos;
    char next = _html[i + 1];
    if (!std::isalpha(static_cast<unsigned char>(next)) && next != '/') return std::string::npos;
    // Once no ">" is left, none ever is.
    if (!_searched || (_close != std::string::npos && _close < i)) _close = _html.find('>', i);
    _searched = true;
    return _close;
}

std::string escapeMarkup(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        case '\0': break;
        default: out += c;
        }
    }
    return out;
}

} // namespace platform
