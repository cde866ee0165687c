/*
 * Sums the playing voices into stereo blocks and tracks where each one stands. mix() and skip()
 * share advance(), which runs play() on each voice under the mutex, so starts, stops and gain
 * changes take effect between blocks. Ends are gathered during the block and reported once the
 * lock is released. An ended voice stays listed, so position() still answers for it, until stop()
 * or stopAll() takes it out.
 */
#include "platform/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace platform {

Mixer::Mixer(EndListener onEnd) : _onEnd(std::move(onEnd)) {}

Mixer::Gains Mixer::gainsOf(SoundTransform t) {
    // Pan as a balance: the far side fades out, the near side keeps the volume.
    const double volume = t.volume > 0 ? t.volume : 0; // also turns NaN into silence
    // NaN is the one value unequal to itself; it becomes the centre, as clamp() would let it
    // through.
    const double pan = t.pan == t.pan ? std::clamp(t.pan, -1.0, 1.0) : 0;
    // Volume 0.8 with pan 0.5 gives left 0.8 * 0.5 = 0.4 and right 0.8 * 1.0 = 0.8.
    return {static_cast<float>(volume * std::min(1.0, 1.0 - pan)), static_cast<float>(volume * std::min(1.0, 1.0 + pan))};
}

std::vector<Mixer::Voice>::iterator Mixer::find(VoiceId id) {
    return std::find_if(_voices.begin(), _voices.end(), [id](const Voice& v) { return v.id == id; });
}

std::vector<Mixer::Voice>::const_iterator Mixer::find(VoiceId id) const {
    return std::find_if(_voices.begin(), _voices.end(), [id](const Voice& v) { return v.id == id; });
}

Mixer::VoiceId Mixer::start(SoundDataPtr data, std::size_t startFrame, int repeats, SoundTransform transform) {
    const std::size_t frames = data ? data->frames() : 0;
    // True for null data as well. Such a voice is listed as already ended, which keeps play() out
    // of its loop and so away from the null pointer.
    const bool empty = startFrame >= frames;
    VoiceId id;
    {
        std::lock_guard lock(_mutex);
        id = _nextId++;
        _voices.push_back({id, std::move(data), std::min(startFrame, frames), empty ? frames : startFrame,
                           std::max(repeats, 0), gainsOf(transform), empty});
    }
    // The listener hears of this end before the caller has the id, so it must not expect the
    // caller to know the voice yet.
    if (empty && _onEnd) _onEnd(id);
    return id;
}

void Mixer::stop(VoiceId id) {
    SoundDataPtr released; // freed outside the lock
    std::lock_guard lock(_mutex);
    if (auto it = find(id); it != _voices.end()) {
        released = std::move(it->data);
        _voices.erase(it);
    }
}

void Mixer::stopAll() {
    // Declared before the lock, so destroyed after it: mixing does not wait while sounds are
    // freed.
    std::vector<Voice> released;
    std::lock_guard lock(_mutex);
    released.swap(_voices);
}

void Mixer::setTransform(VoiceId id, SoundTransform transform) {
    std::lock_guard lock(_mutex);
    if (auto it = find(id); it != _voices.end()) it->gains = gainsOf(transform);
}

std::optional<std::size_t> Mixer::position(VoiceId id) const {
    std::lock_guard lock(_mutex);
    if (auto it = find(id); it != _voices.end()) return it->position;
    return std::nullopt;
}

std::size_t Mixer::voiceCount() const {
    std::lock_guard lock(_mutex);
    return _voices.size();
}

void Mixer::setGlobalTransform(SoundTransform transform) {
    std::lock_guard lock(_mutex);
    // Kept as given for globalTransform(); only the gains are clamped.
    _global = transform;
    _globalGains = gainsOf(transform);
}

SoundTransform Mixer::globalTransform() const {
    std::lock_guard lock(_mutex);
    return _global;
}

std::uint64_t Mixer::framesMixed() const {
    std::lock_guard lock(_mutex);
    return _framesMixed;
}

void Mixer::play(Voice& v, float* out, std::size_t frames, std::vector<VoiceId>& ended) {
    const std::int16_t* samples = v.data ? v.data->samples.data() : nullptr;
    const std::size_t end = v.data ? v.data->frames() : 0;
    // The sample scale is folded into the gains, leaving one multiplication per output sample.
    const float left = v.gains.left / SoundData::kScale, right = v.gains.right / SoundData::kScale;
    std::size_t done = 0;
    // A sound of 1000 frames started at 200, now at 900 with one repeat left, in a block of 1024:
    // a run of 100 reaches the end and goes back to 200, a run of 800 ends the voice, and the last
    // 124 frames get nothing from it.
    while (done < frames && !v.ended) {
        // One contiguous run up to the end of the sound or of the block.
        const std::size_t n = std::min(end - v.position, frames - done);
        if (out && v.data->channels == 1) {
            const std::int16_t* src = samples + v.position;
            float* dst = out + done * kMixChannels;
            for (std::size_t i = 0; i < n; ++i) {
                dst[2 * i] += src[i] * left;
                dst[2 * i + 1] += src[i] * right;
            }
        } else if (out) {
            // Positions count frames, so the sample offset is doubled: frame 900 starts at sample
            // 1800.
            const std::int16_t* src = samples + v.position * kMixChannels;
            float* dst = out + done * kMixChannels;
            for (std::size_t i = 0; i < n; ++i) {
                dst[2 * i] += src[2 * i] * left;
                dst[2 * i + 1] += src[2 * i + 1] * right;
            }
        }
        v.position += n;
        done += n;
        if (v.position == end) {
            if (v.repeatsLeft > 0) {
                --v.repeatsLeft;
                v.position = v.start;
            } else {
                v.ended = true;
                ended.push_back(v.id);
            }
        }
    }
}

void Mixer::mix(float* out, std::size_t frames) { advance(out, frames); }

void Mixer::skip(std::size_t frames) { advance(nullptr, frames); }

void Mixer::advance(float* out, std::size_t frames) {
    std::vector<VoiceId> ended;
    {
        std::lock_guard lock(_mutex);
        // Cleared first because play() adds to what is there.
        if (out) std::fill(out, out + frames * kMixChannels, 0.0f);
        // Voices run in the order they started, so ends within one block are reported in that
        // order, not by their exact frame.
        for (Voice& v : _voices) play(v, out, frames, ended);
        if (out)
            for (std::size_t i = 0; i < frames; ++i) {
                out[2 * i] = softClip(out[2 * i] * _globalGains.left);
                out[2 * i + 1] = softClip(out[2 * i + 1] * _globalGains.right);
            }
        // Skipped frames count too, so the headless sink can measure its progress against the
        // clock either way.
        _framesMixed += frames;
    }
    // Called without the lock, so a listener may itself call the mixer, for instance stop().
    if (_onEnd)
        for (VoiceId id : ended) _onEnd(id);
}

} // namespace platform
