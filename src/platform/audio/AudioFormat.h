#pragma once
#include <cmath>
#include <cstddef>

namespace platform {

// Every sound is decoded and resampled at load to the mixer's rate (kept as
// 16-bit samples, mono or stereo: SoundData), so the mixer never resamples.
// The mixer's output, which the outputs take as it is: 44.1 kHz, stereo,
// interleaved float.
constexpr int kMixRate = 44100;
constexpr int kMixChannels = 2;

// Frame index of a time in milliseconds (rounded down; negative gives 0).
inline std::size_t framesForMs(double ms) {
    if (!(ms > 0)) return 0;
    // The small bias keeps whole milliseconds on their exact frame despite
    // binary rounding of the product.
    return static_cast<std::size_t>(std::floor(ms * kMixRate / 1000.0 + 1e-7));
}

inline double msForFrames(std::size_t frames) { return static_cast<double>(frames) * 1000.0 / kMixRate; }

} // namespace platform
