#include "platform/audio/Resampler.h"

#include <soxr.h>

#include <cstdint>
#include <mutex>
#include <stdexcept>
#include <string>

namespace platform {

namespace {

[[noreturn]] void soxrFailed(soxr_error_t error) {
    throw std::runtime_error(std::string("resampling: libsoxr: ") + soxr_strerror(error));
}

// Output frames of room per call: what the input gives, plus the filter's
// share that comes out late.
constexpr std::size_t kSlackFrames = 256;

// libsoxr sets a process-wide value of its own as it creates a resampler;
// sounds decoding side by side create theirs one at a time.
std::mutex& createMutex() {
    static std::mutex mutex;
    return mutex;
}

} // namespace

void Resampler::Deleter::operator()(soxr* r) const { soxr_delete(r); }

Resampler::Resampler(int fromRate, int toRate, int channels)
    : _fromRate(fromRate), _toRate(toRate), _channels(static_cast<std::size_t>(channels)) {
    if (fromRate <= 0 || toRate <= 0) throw std::invalid_argument("resampling: sample rates must be positive");
    if (channels != 1 && channels != 2) throw std::invalid_argument("resampling: one or two channels");
    if (fromRate == toRate) return;
    const soxr_io_spec_t io = soxr_io_spec(SOXR_FLOAT32_I, SOXR_FLOAT32_I);
    const soxr_quality_spec_t quality = soxr_quality_spec(SOXR_HQ, 0);
    const soxr_runtime_spec_t runtime = soxr_runtime_spec(1); // one thread a sound: sounds decode side by side
    soxr_error_t error = nullptr;
    std::lock_guard lock(createMutex());
    _soxr.reset(soxr_create(fromRate, toRate, static_cast<unsigned>(channels), &error, &io, &quality, &runtime));
    if (error) soxrFailed(error);
}

Resampler::~Resampler() = default;

void Resampler::process(const float* in, std::size_t frames, std::vector<float>& out) {
    // A null input is the end: libsoxr then gives out what its filter holds.
    std::size_t consumed = 0;
    while (true) {
        const std::size_t room =
            static_cast<std::size_t>(static_cast<std::int64_t>(frames - consumed) * _toRate / _fromRate) + kSlackFrames;
        const std::size_t at = out.size();
        out.resize(at + room * _channels);
        std::size_t inDone = 0, outDone = 0;
        const soxr_error_t error = soxr_process(_soxr.get(), in ? in + consumed * _channels : nullptr, frames - consumed,
                                                &inDone, out.data() + at, room, &outDone);
        out.resize(at + outDone * _channels);
        if (error) soxrFailed(error);
        consumed += inDone;
        if (in ? consumed >= frames : outDone == 0) return;
    }
}

void Resampler::push(std::span<const float> interleaved, std::vector<float>& out) {
    const std::size_t frames = interleaved.size() / _channels;
    _inFrames += frames;
    if (!_soxr) {
        out.insert(out.end(), interleaved.begin(), interleaved.begin() + static_cast<std::ptrdiff_t>(frames * _channels));
        return;
    }
    if (frames > 0) process(interleaved.data(), frames, out);
}

void Resampler::flush(std::vector<float>& out) {
    if (_soxr) process(nullptr, 0, out);
}

std::size_t Resampler::targetFrames() const {
    return static_cast<std::size_t>((static_cast<std::int64_t>(_inFrames) * _toRate + _fromRate / 2) / _fromRate);
}

void Resampler::finish(std::vector<float>& out) {
    flush(out);
    out.resize(targetFrames() * _channels);
}

std::vector<float> resample(const std::vector<float>& interleaved, int fromRate, int toRate, int channels) {
    Resampler resampler(fromRate, toRate, channels);
    std::vector<float> out;
    resampler.push(interleaved, out);
    resampler.finish(out);
    return out;
}

} // namespace platform
