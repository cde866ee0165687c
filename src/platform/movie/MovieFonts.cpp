/*
 * Keeps a list of font descriptions, one for each name, and a counter of changes.
 */
#include "platform/movie/MovieFonts.h"


#include <algorithm>

namespace platform {

int MovieFonts::add(const std::vector<MovieFont>& fonts) {
    int added = 0;
    for (const auto& f : fonts) {
        // Checked against the growing list, so repeated names within one call are dropped too.
        bool known = std::any_of(_fonts.begin(), _fonts.end(), [&](const MovieFont& o) { return o.name == f.name; });
        if (known) continue;
        _fonts.push_back(f);
        ++added;
    }
    if (added) ++_generation;
    return added;
}

std::vector<MovieFont> MovieFonts::all() const {
    return _fonts;
}

std::uint64_t MovieFonts::generation() const {
    return _generation;
}

} // namespace platform
