/*
 * Splits a module id by position and by underscore, without rejecting any shape.
 */
#include "engine/config/ModuleId.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace engine {

ModuleId ModuleId::parse(std::string_view id) {
    ModuleId m;
    m.name = std::string(id);
    m.rubriqueCode = std::string(id.substr(0, 3));
    // substr throws when its start lies past the end, so an id of two characters must not get
    // here.
    if (id.size() > 3) m.projetNumStr = std::string(id.substr(3, 3));
    size_t underscore = id.find('_');
    if (underscore != std::string_view::npos) {
        std::string_view part = id.substr(underscore + 1);
        part = part.substr(0, part.find('_'));
        bool digits = !part.empty() &&
                      std::all_of(part.begin(), part.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
        std::uint32_t n = 0;
        if (digits) {
            auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), n);
            // Digits too large for 32 bits give 0; "03" gives 3.
            if (ec != std::errc() || end != part.data() + part.size()) n = 0;
        }
        m.num = n;
    }
    return m;
}

} // namespace engine
