#pragma once
#include "platform/audio/AudioFormat.h"

#include <memory>
#include <vector>

namespace platform {

// Decoded sound in the mixer's format. Shared read-only between the sound
// that loaded it and every voice that plays it.
struct SoundData {
    std::vector<float> samples; // interleaved left, right

    std::size_t frames() const { return samples.size() / kMixChannels; }
    double lengthMs() const { return msForFrames(frames()); }
};

using SoundDataPtr = std::shared_ptr<const SoundData>;

} // namespace platform
