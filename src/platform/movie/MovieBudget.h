#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// What one instance of a movie symbol builds, counted while the movie is
// parsed: itself and its placements, multiplied along every path. Symbols
// that place each other a few times over a few levels would otherwise ask
// for millions of objects from a file of a kilobyte. Sums saturate rather
// than overflow.
struct BuildCost {
    std::uint64_t objects = 0;
    std::uint64_t commands = 0; // drawing commands: each instance copies its symbol's drawing
    std::uint64_t sounds = 0;   // sounds it may start at once

    static std::uint64_t sum(std::uint64_t a, std::uint64_t b);
    BuildCost& operator+=(const BuildCost& o);
    // What passes a limit ("would build 349525 display objects, more than
    // the 100000 a movie may build"), or none.
    std::optional<std::string> overBudget() const;
};

// A placement of a clip: its frames and what one instance of it builds.
struct RangedCost {
    int from, to;
    BuildCost cost;
};

// The most that placements with frame ranges build on any one frame, each
// measure on its own: a bound on what a clip holds at once.
BuildCost peakCost(const std::vector<RangedCost>& placed);

} // namespace platform
