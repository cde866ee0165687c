#pragma once
#include "platform/movie/MovieDocument.h"

#include <cstdint>
#include <mutex>
#include <vector>

namespace platform {

// The font descriptions of every movie loaded in this process, for the
// renderer's font registry to pick up. A name keeps its first description.
class MovieFonts {
public:
    static MovieFonts& instance();

    // Adds what is new; returns how many were added.
    int add(const std::vector<MovieFont>& fonts);
    std::vector<MovieFont> all() const;
    // Grows with every addition, so a reader can tell when to look again.
    std::uint64_t generation() const;

private:
    MovieFonts() = default;
    mutable std::mutex _mutex;
    std::vector<MovieFont> _fonts;
    std::uint64_t _generation = 0;
};

} // namespace platform
