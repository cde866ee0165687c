#include "engine/config/Members.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace engine {

namespace {
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::uint32_t wrapToUint32(double d) {
    if (!std::isfinite(d)) return 0;
    double m = std::fmod(std::trunc(d), 4294967296.0);
    if (m < 0) m += 4294967296.0;
    return static_cast<std::uint32_t>(m);
}
} // namespace

double parseNumberText(std::string_view text) {
    size_t b = 0, e = text.size();
    while (b < e && isBlank(text[b])) ++b;
    while (e > b && isBlank(text[e - 1])) --e;
    std::string_view t = text.substr(b, e - b);
    if (t.empty()) return 0;
    bool negative = false;
    if (t[0] == '+' || t[0] == '-') {
        negative = t[0] == '-';
        t.remove_prefix(1);
    }
    // Digits or a point must follow: no "inf", "nan" or a second sign.
    if (t.empty() || !(std::isdigit(static_cast<unsigned char>(t[0])) || t[0] == '.'))
        return std::numeric_limits<double>::quiet_NaN();
    double value = 0;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value, std::chars_format::general);
    if (ec != std::errc() || end != t.data() + t.size()) return std::numeric_limits<double>::quiet_NaN();
    return negative ? -value : value;
}

bool toBooleanMember(const platform::Value& v) {
    if (v.isBool()) return v.asBool();
    if (v.isText()) return v.asText() == "true";
    if (v.isNumber()) return v.asNumber() != 0 && !std::isnan(v.asNumber());
    return false;
}

double toNumberMember(const platform::Value& v) {
    if (v.isNumber()) return v.asNumber();
    if (v.isText()) return parseNumberText(v.asText());
    if (v.isBool()) return v.asBool() ? 1 : 0;
    if (v.isNull()) return 0;
    return std::numeric_limits<double>::quiet_NaN();
}

std::int32_t toInt32Member(const platform::Value& v) {
    return static_cast<std::int32_t>(wrapToUint32(toNumberMember(v)));
}

std::uint32_t toUint32Member(const platform::Value& v) { return wrapToUint32(toNumberMember(v)); }

std::string toTextMember(const platform::Value& v) {
    if (v.isNothing()) return "";
    if (v.isText()) return v.asText();
    return v.toText();
}

} // namespace engine
