#include "platform/movie/MovieFonts.h"

#include "platform/core/runtime/Runtime.h"

#include <algorithm>

namespace platform {

std::shared_ptr<MovieFonts> MovieFonts::of(Runtime& runtime) {
    if (auto fonts = std::dynamic_pointer_cast<MovieFonts>(runtime.services().sharedMovieFonts())) return fonts;
    auto fonts = std::make_shared<MovieFonts>();
    runtime.services().setMovieFonts(fonts);
    return fonts;
}

int MovieFonts::add(const std::vector<MovieFont>& fonts) {
    int added = 0;
    for (const auto& f : fonts) {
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
