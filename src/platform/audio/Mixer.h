#pragma once
#include "platform/core/display/DisplayObject.h"
#include "platform/audio/SoundData.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

namespace platform {

// Sums the playing voices into interleaved stereo float at the mixer rate.
//
// Two threads meet here: an output (the audio device's callback thread, or
// the headless sink on the frame loop) only calls mix(); the frame loop
// starts, stops and adjusts voices. One mutex guards the voice list; the
// work done under it is a few thousand multiply-adds per block, short enough
// for the device callback.
class Mixer {
public:
    using VoiceId = std::uint64_t;
    // Told of each voice that has played its last repetition, on the thread
    // that mixed it and outside the lock (so it may post to the frame loop).
    using EndListener = std::function<void(VoiceId)>;

    explicit Mixer(EndListener onEnd = {});
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    // Plays `data` from `startFrame`; on reaching the end it goes back to
    // `startFrame` `repeats` more times (0: once). A start at or past the end
    // leaves nothing to play: the voice ends at once.
    VoiceId start(SoundDataPtr data, std::size_t startFrame, int repeats, SoundTransform transform);
    // Silences the voice and forgets it; its end is not reported afterwards.
    // Also releases a voice that has ended.
    void stop(VoiceId id);
    void stopAll();
    void setTransform(VoiceId id, SoundTransform transform);
    // The frame of its sound that the voice has reached (the sound's length
    // once it has ended); none for a voice that is not there.
    std::optional<std::size_t> position(VoiceId id) const;
    std::size_t voiceCount() const;

    // Volume and pan applied to the sum of all voices.
    void setGlobalTransform(SoundTransform transform);
    SoundTransform globalTransform() const;

    // Output side: writes `frames` stereo frames to `out`, through softClip.
    // The audio device and the headless sink both take their sound here.
    void mix(float* out, std::size_t frames);
    // Does what mix() does, ends reported alike, without producing the sound:
    // for an output that nobody hears.
    void skip(std::size_t frames);
    // Frames produced (or skipped as silence) so far.
    std::uint64_t framesMixed() const;

    // The final mix never clips, however many loud voices add up: a sample
    // up to the knee (about -1.9 dBFS) is left exactly as summed, so a mix
    // that stays under it is untouched; above it a smooth curve bends the
    // sum towards the ceiling (about -0.2 dBFS), which no sample passes.
    static constexpr float kClipKnee = 0.8f;
    static constexpr float kClipCeiling = 0.98f;
    static float softClip(float sample) {
        const float size = std::fabs(sample);
        if (!(size > kClipKnee)) return sample; // to the bit (and a NaN stays one, as the sum gave it)
        // Past the knee by `over`, the sample becomes knee + range * over /
        // (range + over): the slope of the straight part where they meet,
        // then ever flatter towards the ceiling, which it never reaches.
        constexpr float range = kClipCeiling - kClipKnee;
        const float over = std::min(size - kClipKnee, 1e30f); // inf / inf would be no number
        return std::copysign(kClipKnee + range * over / (range + over), sample);
    }

private:
    struct Gains {
        float left = 1, right = 1;
    };
    static Gains gainsOf(SoundTransform t);
    // mix() into `out`, or skip() when it is null: one path, so both move
    // the voices and report their ends alike.
    void advance(float* out, std::size_t frames);

    struct Voice {
        VoiceId id;
        SoundDataPtr data;
        std::size_t start;
        std::size_t position;
        int repeatsLeft;
        Gains gains;
        bool ended;
    };
    // Moves the voice on by `frames`, adding its sound into `out` unless that
    // is null; a voice that plays its last repetition joins `ended`.
    static void play(Voice& v, float* out, std::size_t frames, std::vector<VoiceId>& ended);
    std::vector<Voice>::iterator find(VoiceId id);
    std::vector<Voice>::const_iterator find(VoiceId id) const;

    const EndListener _onEnd;
    mutable std::mutex _mutex;
    std::vector<Voice> _voices;
    VoiceId _nextId = 1;
    SoundTransform _global;
    Gains _globalGains;
    std::uint64_t _framesMixed = 0;
};

} // namespace platform
