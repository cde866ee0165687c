#include "platform/audio/Resampler.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>

namespace platform {

namespace {

constexpr int kHalfTaps = 32;  // kernel half-width, in frames of the lower rate
constexpr int kPhases = 512;   // fractional positions tabulated between two source frames
// The pass band ends a little below half the lower rate, so that the
// filter's transition (about 0.09 of that rate wide with this window and
// width) is over by the point where folding would begin.
constexpr double kPassFraction = 0.914;

double blackman(double x) { // x in [-1, 1]
    return 0.42 + 0.5 * std::cos(std::numbers::pi * x) + 0.08 * std::cos(2 * std::numbers::pi * x);
}

double sinc(double x) {
    if (std::abs(x) < 1e-12) return 1;
    return std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
}

// Row p holds the weights of the source frames base-half+1 .. base+half for
// an output frame at base + p / kPhases. Each row sums to 1, so a constant
// signal keeps its level.
std::vector<float> kernelTable(double cutoff, int half) {
    const int taps = 2 * half;
    std::vector<float> table(static_cast<std::size_t>(kPhases + 1) * taps);
    for (int p = 0; p <= kPhases; ++p) {
        const double frac = static_cast<double>(p) / kPhases;
        float* row = &table[static_cast<std::size_t>(p) * taps];
        double sum = 0;
        for (int j = 0; j < taps; ++j) {
            const double d = frac - (j - half + 1); // distance from the output position
            const double w = cutoff * sinc(cutoff * d) * blackman(std::clamp(d / half, -1.0, 1.0));
            row[j] = static_cast<float>(w);
            sum += w;
        }
        for (int j = 0; j < taps; ++j) row[j] = static_cast<float>(row[j] / sum);
    }
    return table;
}

} // namespace

std::vector<float> resampleStereo(const std::vector<float>& in, int fromRate, int toRate) {
    if (fromRate <= 0 || toRate <= 0) throw std::invalid_argument("resampleStereo: sample rates must be positive");
    if (fromRate == toRate) return in;

    const std::int64_t inFrames = static_cast<std::int64_t>(in.size() / 2);
    const std::int64_t outFrames = (inFrames * toRate + fromRate / 2) / fromRate;
    // Cut-off as a fraction of the source's half rate.
    const double cutoff = kPassFraction * std::min(1.0, static_cast<double>(toRate) / fromRate);
    const int half = static_cast<int>(std::ceil(kHalfTaps / cutoff));
    const int taps = 2 * half;
    const std::vector<float> table = kernelTable(cutoff, half);

    std::vector<float> out(static_cast<std::size_t>(outFrames) * 2);
    for (std::int64_t n = 0; n < outFrames; ++n) {
        // Exact rational position in the source: no drift over long sounds.
        const std::int64_t num = n * fromRate;
        const std::int64_t base = num / toRate;
        const std::int64_t phase = ((num % toRate) * kPhases + toRate / 2) / toRate; // nearest tabulated phase
        const float* row = &table[static_cast<std::size_t>(phase) * taps];
        const std::int64_t first = base - half + 1;
        // Only the taps that fall inside the source count; the rest is silence.
        const int jBegin = static_cast<int>(std::max<std::int64_t>(0, -first));
        const int jEnd = static_cast<int>(std::min<std::int64_t>(taps, inFrames - first));
        float left = 0, right = 0;
        for (int j = jBegin; j < jEnd; ++j) {
            const float* s = &in[static_cast<std::size_t>(first + j) * 2];
            left += row[j] * s[0];
            right += row[j] * s[1];
        }
        out[static_cast<std::size_t>(n) * 2] = left;
        out[static_cast<std::size_t>(n) * 2 + 1] = right;
    }
    return out;
}

} // namespace platform
