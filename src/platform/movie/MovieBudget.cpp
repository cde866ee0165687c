/*
 * Adds up what instances of movie symbols would build and words the refusal when a total passes a
 * limit. Sums saturate, and peakCost sweeps over frame ranges so that placements which share no
 * frame are not counted together. The parser sums plainly where there are no frames, uses peakCost
 * for a timeline, and asks overBudget about each finished symbol and the root.
 */
#include "platform/movie/MovieBudget.h"

#include <algorithm>

namespace platform {

namespace {
constexpr std::uint64_t kMaxDisplayObjects = 100000;
constexpr std::uint64_t kMaxDrawingCommands = 1000000;
constexpr std::uint64_t kMaxSounds = 256;
} // namespace

std::uint64_t BuildCost::sum(std::uint64_t a, std::uint64_t b) {
    // Inputs that are themselves capped sums are at most 2^62, so a + b reaches at most 2^63 and
    // cannot wrap before the minimum is taken.
    constexpr std::uint64_t cap = std::uint64_t(1) << 62;
    return std::min(cap, a + b);
}

BuildCost& BuildCost::operator+=(const BuildCost& o) {
    objects = sum(objects, o.objects);
    commands = sum(commands, o.commands);
    sounds = sum(sounds, o.sounds);
    return *this;
}

std::optional<std::string> BuildCost::overBudget() const {
    auto over = [](const char* verb, std::uint64_t n, const char* what, std::uint64_t limit, const char* verbLimit) {
        return std::string(verb) + " " + std::to_string(n) + " " + what + ", more than the " + std::to_string(limit) +
               " a movie may " + verbLimit;
    };
    // A count equal to its limit passes. When several limits are passed, only the first is
    // reported, objects before commands before sounds.
    if (objects > kMaxDisplayObjects) return over("would build", objects, "display objects", kMaxDisplayObjects, "build");
    if (commands > kMaxDrawingCommands)
        return over("would build", commands, "drawing commands", kMaxDrawingCommands, "build");
    if (sounds > kMaxSounds) return over("could start", sounds, "sounds at once", kMaxSounds, "start");
    return std::nullopt;
}

BuildCost peakCost(const std::vector<RangedCost>& placed) {
    // +cost where a range begins, -cost after it ends; sorted by frame with
    // the ends first, so ranges that only touch do not add up.
    struct Step {
        // Wider than int, so the step after a range that ends on the largest int does not
        // overflow.
        long long frame;
        bool end;
        const BuildCost* cost;
    };
    std::vector<Step> steps;
    steps.reserve(placed.size() * 2);
    for (const auto& p : placed) {
        steps.push_back({p.from, false, &p.cost});
        steps.push_back({static_cast<long long>(p.to) + 1, true, &p.cost});
    }
    // With 3 objects on frames 1..5 and 4 on 6..9, frame 6 first falls to 0 and then rises to 4:
    // the peak is 4, not 7.
    std::sort(steps.begin(), steps.end(),
              [](const Step& a, const Step& b) { return a.frame != b.frame ? a.frame < b.frame : a.end > b.end; });
    BuildCost now, peak;
    for (const auto& s : steps) {
        if (s.end) {
            // Exact while under the saturation cap; past it the peak is over every limit anyway.
            now.objects -= s.cost->objects;
            now.commands -= s.cost->commands;
            now.sounds -= s.cost->sounds;
        } else {
            now += *s.cost;
            peak.objects = std::max(peak.objects, now.objects);
            peak.commands = std::max(peak.commands, now.commands);
            peak.sounds = std::max(peak.sounds, now.sounds);
        }
    }
    return peak;
}

} // namespace platform
