/*
 * Converts float samples to the stored 16-bit form, block by block.
 */
#include "platform/audio/SoundData.h"

#include <algorithm>
#include <cmath>

namespace platform {

std::shared_ptr<SoundData> SoundData::fromFloat(std::span<const float> interleaved, int channels) {
    auto data = std::make_shared<SoundData>();
    data->channels = channels;
    data->append(interleaved);
    return data;
}

void SoundData::append(std::span<const float> interleaved) {
    const std::size_t at = samples.size();
    samples.resize(at + interleaved.size());
    std::transform(interleaved.begin(), interleaved.end(), samples.begin() + static_cast<std::ptrdiff_t>(at), [](float s) {
        // NaN is silence.
        const float scaled = std::clamp(s == s ? s * kScale : 0.0f, -kScale, kScale - 1);
        // Clamping comes first because 1.0 scales to 32768, one more than 16 bits hold, and
        // becomes 32767; -1.0 fits as -32768, and 0.5 gives 16384.
        return static_cast<std::int16_t>(std::lrint(scaled));
    });
}

} // namespace platform
