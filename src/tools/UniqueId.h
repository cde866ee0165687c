#pragma once
#include "tools/GlobalesFunctions.h"

#include <string>

namespace platform {
class Runtime;
}

namespace tools {

// 36-character identifiers XXXXXXXX-XXXX-XXXX-XXXX-TTTTTTTTXXXX: X random
// upper-case hexadecimal digits, T the low 32 bits of the runtime's clock in
// milliseconds.
class UniqueId {
public:
    UniqueId() = delete;
    // The digits from the runtime's session, the clock from the runtime.
    static std::string createUID(platform::Runtime& runtime);
    // Same, with the clock reading given in milliseconds.
    static std::string createUID(long long epochMilliseconds, const RandomSource& random);
};

} // namespace tools
