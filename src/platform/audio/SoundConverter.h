#pragma once
#include "platform/audio/Resampler.h"
#include "platform/audio/SoundData.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// What a source of sound may declare before anything is allocated for it: a
// header is outside data, and the buffers are sized from it. The same for
// every source.
constexpr int kMinSoundRate = 1000;   // Hz
constexpr int kMaxSoundRate = 384000; // Hz
constexpr int kMaxSoundChannels = 32; // more are refused; past the second they are left out anyway
// How long each source's sound may last, checked as it decodes.
constexpr int kMaxSoundFileSeconds = 30 * 60; // a sound file (decodeSound)
constexpr int kMaxVideoSoundSeconds = 3 * 60; // a video's sound track, decoded whole when the video opens

// Refuses a rate or a channel count outside the bounds, naming the source:
// `name` labels it and `what` says what declared them ("sound file").
void checkSoundFormat(int rate, int channels, const std::string& name, const std::string& what);

// The one way sound reaches the mixer's format, for sound files and video
// tracks alike: blocks of float samples at the source's rate and channel
// count go in; mono stays one channel (the mixer plays it on both sides),
// channels past the second are left out, the rate is converted with
// libsoxr (Resampler), and the result is kept as 16-bit samples. The source
// is checked when the converter is made (checkSoundFormat) and its length
// as each block comes, before the block is stored: a source that passes its
// cap is refused at once, so nothing past the cap is ever held. Errors are
// SoundDecodeError naming the source.
class SoundConverter {
public:
    SoundConverter(int rate, int channels, int maxSeconds, std::string name, const std::string& what);

    // Makes room for a source that announces `frames` (at its own rate),
    // within the cap; the caller says only what the file can hold.
    void reserve(std::size_t frames);
    // `frames` interleaved frames of the source's channel count.
    void push(const float* interleaved, std::size_t frames);
    // Ends the input: the whole sound, round(frames in * mixer rate / source
    // rate) frames; refused when it holds none.
    SoundDataPtr finish();

    int rate() const { return _rate; }
    int channels() const { return _channels; }
    // Frames taken so far, at the source's rate.
    std::size_t framesIn() const { return _framesIn; }
    // The most frames the cap lets in, at the source's rate.
    std::size_t maxFrames() const { return _maxFrames; }
    // "NAME: the sound lasts more than N minutes".
    std::string tooLong() const;

private:
    int _rate, _channels, _kept;
    int _maxSeconds;
    std::size_t _maxFrames;
    std::string _name, _what;
    std::size_t _framesIn = 0;
    Resampler _resampler;
    std::shared_ptr<SoundData> _data = std::make_shared<SoundData>();
    std::vector<float> _firstTwo, _resampled;
};

} // namespace platform
