#pragma once
#include <optional>
#include <string_view>

namespace platform {

// A number written in data ("12", "-0.5", "+3", "1e3", " 2 "), read the same
// whatever the process locale (a print dialog may switch it to one with a
// decimal comma): blanks around it, one sign, decimal digits with a point and
// an exponent. None for anything else ("inf", "nan", hexadecimal, "1,5") and
// for a number out of range.
std::optional<double> readDecimal(std::string_view text);

} // namespace platform
