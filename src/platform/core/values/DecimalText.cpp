/*
 * Reads a whole text as one decimal number: blanks and sign are taken off by hand, the rest goes
 * to std::from_chars.
 */
#include "platform/core/values/DecimalText.h"

#include <charconv>

namespace platform {

namespace {
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
} // namespace

std::optional<double> readDecimal(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    bool negative = false;
    // from_chars accepts no leading plus, so the sign is read here. A second sign, as in "+-3",
    // then fails the next check.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // A digit or a point must follow: from_chars would take "inf" and "nan".
    if (text.empty() || !(isDigit(text.front()) || text.front() == '.')) return std::nullopt;
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // Leftover characters refuse the text: "1,5" stops at the comma.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return negative ? -value : value;
}

} // namespace platform
