#pragma once
#include <vector>

namespace platform {

// Converts interleaved stereo float samples from one rate to another with a
// windowed-sinc filter (band-limited to the lower of the two rates, so
// downsampling does not alias; the top 9% below half that rate is
// sacrificed to the filter's slope). Done once per sound at load, never while
// mixing. The output holds round(frames * toRate / fromRate) frames.
std::vector<float> resampleStereo(const std::vector<float>& interleaved, int fromRate, int toRate);

} // namespace platform
