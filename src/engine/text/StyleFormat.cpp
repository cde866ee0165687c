/*
 * Turns loosely typed style values into colours, opacities and a text format. Values that cannot
 * be used never raise an error here: a colour comes back empty, an opacity becomes 0, and a format
 * field stays unset. textFormatOf reads each field on its own, so one bad value does not spoil the
 * rest.
 */
#include "engine/text/StyleFormat.h"

#include "platform/core/runtime/ContentFiles.h"

#include <cmath>
#include <cstdlib>

namespace engine {

std::optional<std::uint32_t> styleColor(const platform::Value& value) {
    if (value.isNumber()) {
        const double n = value.asNumber();
        // Tested before the cast, which is undefined for a double outside the 32-bit range.
        if (!std::isfinite(n) || n < 0 || n > 0xFFFFFFFF) return std::nullopt;
        return static_cast<std::uint32_t>(n);
    }
    if (!value.isText()) return std::nullopt;
    const std::string& t = value.asText();
    // The prefix plus one to eight digits, which is as much as 32 bits hold; "0x1F" gives 1 * 16 +
    // 15 = 31.
    if (t.size() < 3 || t.size() > 10 || t[0] != '0' || (t[1] != 'x' && t[1] != 'X')) return std::nullopt;
    std::uint32_t out = 0;
    for (size_t i = 2; i < t.size(); ++i) {
        const int d = platform::hexDigit(t[i]);
        if (d < 0) return std::nullopt;
        out = out * 16 + static_cast<std::uint32_t>(d);
    }
    return out;
}

double styleOpacity(const platform::Value& value) {
    double n = value.isNumber() ? value.asNumber() : value.isText() ? value.toNumber(NAN) : NAN;
    if (!std::isfinite(n) || n <= 0) return 0;
    // Exactly 1 is full opacity, not one percent; 250 becomes 2.5 and is then capped at 1.
    if (n > 1) n /= 100;
    return n > 1 ? 1 : n;
}

namespace {

// A text other than "true" or "1" is a definite false; only other types, such as null, count as
// unset.
std::optional<bool> flag(const platform::Value& v) {
    if (v.isBool()) return v.asBool();
    if (v.isNumber()) return v.asNumber() != 0;
    if (v.isText()) return v.asText() == "true" || v.asText() == "1";
    return std::nullopt;
}

// The flag key, turned on as well by the data file's own word.
std::optional<bool> styleFlag(const StyleRecord& style, const char* flagKey, const char* wordKey, const char* word) {
    // The word can turn the flag on but never off: `bold` false with the weight "bold" gives true.
    std::optional<bool> on = flag(style.get(flagKey));
    const platform::Value said = style.get(wordKey);
    if (said.isText() && said.asText() == word) on = true;
    return on;
}

} // namespace

platform::TextFormat textFormatOf(const StyleRecord& style, const StyleKeys& keys) {
    platform::TextFormat f;
    if (auto v = style.get(keys.font); v.isText()) f.font = v.asText();
    if (auto v = style.get(keys.size); !v.isNothing()) {
        // Text that is no number becomes NAN and leaves the size unset, as do 0 and negative
        // sizes; `leading` below may be 0 or negative.
        const double size = v.toNumber(NAN);
        if (std::isfinite(size) && size > 0) f.size = size;
    }
    if (auto c = styleColor(style.get("color"))) f.color = *c;
    f.bold = styleFlag(style, "bold", keys.weight, "bold");
    f.italic = styleFlag(style, "italic", keys.fontStyle, "italic");
    f.underline = styleFlag(style, "underline", keys.decoration, "underline");
    if (auto v = style.get(keys.align); v.isText()) f.align = v.asText();
    if (auto v = style.get("leading"); !v.isNothing()) {
        const double leading = v.toNumber(NAN);
        if (std::isfinite(leading)) f.leading = leading;
    }
    return f;
}

} // namespace engine
