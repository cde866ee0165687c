#pragma once
#include "tools/GlobalesFunctions.h"

#include <string>

namespace tools {

// 36-character identifiers XXXXXXXX-XXXX-XXXX-XXXX-TTTTTTTTXXXX: X random
// upper-case hexadecimal digits, T the low 32 bits of the running runtime's
// clock in milliseconds (0 without a runtime).
class UniqueId {
public:
    UniqueId() = delete;
    static std::string createUID(const RandomSource& random = defaultRandom());
    // Same, with the clock reading given in milliseconds.
    static std::string createUID(long long epochMilliseconds, const RandomSource& random);
};

} // namespace tools
