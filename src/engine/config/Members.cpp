/*
 * Converts dynamic values to the types of struct fields. The integer conversions first go through
 * the number conversion, so texts and Booleans follow the same rules for whole and fractional
 * fields.
 */
#include "engine/config/Members.h"

#include "platform/core/values/DecimalText.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

// Casting an out-of-range double to an integer is undefined, so the value is first reduced modulo
// 2^32: 4294967298.7 gives 2, and -1 gives 4294967295, which the signed conversion turns back into
// -1.
std::uint32_t wrapToUint32(double d) {
    if (!std::isfinite(d)) return 0;
    double m = std::fmod(std::trunc(d), 4294967296.0);
    if (m < 0) m += 4294967296.0;
    return static_cast<std::uint32_t>(m);
}
} // namespace

double parseNumberText(std::string_view text) {
    // An empty range also satisfies all_of, so this covers the empty text.
    if (std::all_of(text.begin(), text.end(), isBlank)) return 0;
    return platform::readDecimal(text).value_or(std::numeric_limits<double>::quiet_NaN());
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
