#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// A module id such as "REC122_03": section code "REC", project number "122",
// module number 3. Ids of other shapes give what their characters give
// ("KIVOLUNA153": "KIV", "OLU", 0).
struct ModuleId {
    std::string name;
    // The part between the first "_" and the next one (or the end) as an
    // unsigned number; 0 without "_" or when that part is not all digits.
    std::uint32_t num = 0;
    std::string rubriqueCode;  // characters 1 to 3
    std::string projetNumStr;  // characters 4 to 6

    static ModuleId parse(std::string_view id);
};

} // namespace engine
