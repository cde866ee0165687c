/*
 * Turns a source's float blocks into one SoundData at the mixer's rate. Each push() checks the
 * length cap, drops channels past the second, resamples and appends as 16-bit samples; finish()
 * adds the filter's tail and fixes the exact length. The resampler keeps state between blocks, so
 * they must come in order, with finish() last.
 */
#include "platform/audio/SoundConverter.h"

#include "platform/audio/SoundDecoder.h"

#include <stdexcept>

namespace platform {

void checkSoundFormat(int rate, int channels, const std::string& name, const std::string& what) {
    if (channels <= 0 || channels > kMaxSoundChannels)
        throw SoundDecodeError(name + ": the " + what + " declares " + std::to_string(channels) + " channels (1 to " +
                               std::to_string(kMaxSoundChannels) + " are played)");
    if (rate < kMinSoundRate || rate > kMaxSoundRate)
        throw SoundDecodeError(name + ": the " + what + " declares a sample rate of " + std::to_string(rate) + " Hz (" +
                               std::to_string(kMinSoundRate) + " to " + std::to_string(kMaxSoundRate) +
                               " Hz are played)");
}

namespace {
// Lets the check run while _rate, the first member, is initialised, so a bad rate or channel count
// throws before _maxFrames and the resampler are built from it.
int checked(int rate, int channels, const std::string& name, const std::string& what) {
    checkSoundFormat(rate, channels, name, what);
    return rate;
}
} // namespace

SoundConverter::SoundConverter(int rate, int channels, int maxSeconds, std::string name, const std::string& what)
    : _rate(checked(rate, channels, name, what)), _channels(channels), _kept(channels > 1 ? 2 : 1),
      _maxSeconds(maxSeconds), _maxFrames(static_cast<std::size_t>(maxSeconds) * static_cast<std::size_t>(rate)),
      _name(std::move(name)), _what(what), _resampler(rate, kMixRate, _kept) {
    _data->channels = _kept;
}

std::string SoundConverter::tooLong() const {
    return _name + ": the sound lasts more than " + std::to_string(_maxSeconds / 60) + " minutes";
}

void SoundConverter::reserve(std::size_t frames) {
    frames = std::min(frames, _maxFrames);
    // Rounds the division up, so the room is not less than the rounded length that finish() sets
    // for the same frame count.
    _data->samples.reserve((frames * kMixRate + static_cast<std::size_t>(_rate) - 1) / static_cast<std::size_t>(_rate) *
                           static_cast<std::size_t>(_kept));
}

void SoundConverter::push(const float* interleaved, std::size_t frames) {
    if (frames == 0) return;
    // Compares with what is left instead of adding, which could overflow; _framesIn never passes
    // _maxFrames, so the subtraction cannot wrap. With a cap of 100 and 90 taken, 10 more pass and
    // 11 are refused.
    if (frames > _maxFrames - _framesIn) throw SoundDecodeError(tooLong());
    _framesIn += frames;
    const float* kept = interleaved;
    if (_channels > 2) {
        _firstTwo.resize(frames * 2);
        const auto channels = static_cast<std::size_t>(_channels);
        // With 6 channels, frame 1 starts at sample 6: samples 6 and 7 go to places 2 and 3.
        for (std::size_t i = 0; i < frames; ++i) {
            _firstTwo[2 * i] = interleaved[i * channels];
            _firstTwo[2 * i + 1] = interleaved[i * channels + 1];
        }
        kept = _firstTwo.data();
    }
    try {
        _resampled.clear();
        _resampler.push({kept, frames * static_cast<std::size_t>(_kept)}, _resampled);
    } catch (const std::runtime_error& e) { // libsoxr failed
        throw SoundDecodeError(_name + ": " + e.what());
    }
    _data->append(_resampled);
}

SoundDataPtr SoundConverter::finish() {
    try {
        _resampled.clear();
        // Uses flush() and not Resampler::finish(), which would size this buffer to the whole
        // sound although it holds only the tail.
        _resampler.flush(_resampled);
    } catch (const std::runtime_error& e) {
        throw SoundDecodeError(_name + ": " + e.what());
    }
    _data->append(_resampled);
    _data->samples.resize(_resampler.targetFrames() * static_cast<std::size_t>(_kept));
    // A frame or two at a high rate can round to nothing at the mixer's rate.
    if (_framesIn == 0 || _data->samples.empty()) throw SoundDecodeError(_name + ": the " + _what + " holds no sound data");
    // Gives the data away and leaves _data null, so nothing may be pushed or reserved afterwards.
    return std::move(_data);
}

} // namespace platform
