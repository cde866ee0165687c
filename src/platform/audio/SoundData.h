#pragma once
#include "platform/audio/AudioFormat.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace platform {

// Decoded sound at the mixer's rate, as 16-bit samples (the resolution of
// the files it comes from, half the memory of floats), mono or stereo: a
// mono sound is kept as one channel and the mixer sends it to both sides.
// Shared read-only between the sound that loaded it and every voice that
// plays it.
struct SoundData {
    static constexpr float kScale = 32768.0f; // a sample of kScale is 1.0

    std::vector<std::int16_t> samples; // interleaved: one sample a frame (mono) or left, right
    int channels = kMixChannels;       // 1 or 2

    // Float samples in [-1, 1] (beyond is clipped), `channels` a frame.
    static std::shared_ptr<SoundData> fromFloat(std::span<const float> interleaved, int channels);
    // Appends float samples, as fromFloat converts them.
    void append(std::span<const float> interleaved);

    std::size_t frames() const { return samples.size() / static_cast<std::size_t>(channels); }
    double lengthMs() const { return msForFrames(frames()); }
    // Sample `i` of the interleaved samples, as a float.
    float at(std::size_t i) const { return samples[i] / kScale; }
};

using SoundDataPtr = std::shared_ptr<const SoundData>;

} // namespace platform
