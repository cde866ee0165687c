#pragma once
#include "platform/audio/AudioFormat.h"

#include <memory>
#include <vector>

namespace platform {

// Decoded sound at the mixer's rate, mono or stereo: a mono sound is kept
// as one channel (half the memory) and the mixer sends it to both sides.
// Shared read-only between the sound that loaded it and every voice that
// plays it.
struct SoundData {
    std::vector<float> samples; // interleaved: one sample a frame (mono) or left, right
    int channels = kMixChannels; // 1 or 2

    std::size_t frames() const { return samples.size() / static_cast<std::size_t>(channels); }
    double lengthMs() const { return msForFrames(frames()); }
};

using SoundDataPtr = std::shared_ptr<const SoundData>;

} // namespace platform
