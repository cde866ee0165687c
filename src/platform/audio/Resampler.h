#pragma once
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

struct soxr;

namespace platform {

// Converts interleaved float samples (mono or stereo) from one rate to another with
// libsoxr's high-quality linear-phase filter (band-limited to the lower of
// the two rates, so downsampling does not alias; the top 9% below half that
// rate is given to the filter's slope). Done once per sound at load, never
// while mixing. The output is aligned with the input (the filter's delay is
// taken out) and holds round(frames * toRate / fromRate) frames.
//
// The input comes in blocks, so that a decoder never holds a whole sound at
// its own rate (a 384 kHz sound is almost nine times the size it has at the
// mixer's rate). Throws std::invalid_argument for a rate that is not
// positive and std::runtime_error when libsoxr fails.
class Resampler {
public:
    // `channels`: 1 or 2.
    Resampler(int fromRate, int toRate, int channels = 2);
    ~Resampler();
    Resampler(const Resampler&) = delete;
    Resampler& operator=(const Resampler&) = delete;

    // Appends to `out` what these frames give. `out` holds this
    // resampler's output only.
    void push(std::span<const float> interleaved, std::vector<float>& out);
    // Ends the input: the filter's tail goes to `out`, which is then cut or
    // padded with silence to the rounded length.
    void finish(std::vector<float>& out);
    // For a caller that takes the output away block by block: ends the input
    // and appends the filter's tail to `out`, leaving the cut or padding to
    // targetFrames() to the caller.
    void flush(std::vector<float>& out);
    // round(frames in * toRate / fromRate): the length of the whole output.
    std::size_t targetFrames() const;

private:
    struct Deleter {
        void operator()(soxr* r) const;
    };
    void process(const float* in, std::size_t frames, std::vector<float>& out);

    int _fromRate, _toRate;
    std::size_t _channels;
    std::unique_ptr<soxr, Deleter> _soxr; // null when the rates are equal
    std::size_t _inFrames = 0;
};

// The whole of `interleaved` through a Resampler.
std::vector<float> resample(const std::vector<float>& interleaved, int fromRate, int toRate, int channels = 2);

} // namespace platform
