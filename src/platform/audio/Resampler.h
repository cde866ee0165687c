#pragma once
#include <vector>

namespace platform {

// Converts interleaved stereo float samples from one rate to another with
// libsoxr's high-quality linear-phase filter (band-limited to the lower of
// the two rates, so downsampling does not alias; the top 9% below half that
// rate is given to the filter's slope). Done once per sound at load, never
// while mixing. The output holds round(frames * toRate / fromRate) frames,
// aligned with the input (the filter's delay is taken out). Throws
// std::invalid_argument for a rate that is not positive and
// std::runtime_error when libsoxr fails.
std::vector<float> resampleStereo(const std::vector<float>& interleaved, int fromRate, int toRate);

} // namespace platform
