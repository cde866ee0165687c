#pragma once
#include "platform/movie/MovieDocument.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class Runtime;

// The font descriptions of every movie a runtime loaded
// (RuntimeServices::movieFonts), for the driver to register with the
// runtime's font registry. A name keeps its first description. Used on its
// runtime's frame loop only (the loader adds, the driver reads), so unlocked.
class MovieFonts : public MovieFontService {
public:
    // Adds what is new; returns how many were added.
    int add(const std::vector<MovieFont>& fonts) override;
    std::vector<MovieFont> all() const override;
    // Grows with every addition, so a reader can tell when to look again.
    std::uint64_t generation() const override;

private:
    std::vector<MovieFont> _fonts;
    std::uint64_t _generation = 0;
};

} // namespace platform
