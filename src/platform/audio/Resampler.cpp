#include "platform/audio/Resampler.h"

#include <soxr.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace platform {

namespace {

struct SoxrDeleter {
    void operator()(soxr* r) const { soxr_delete(r); }
};

[[noreturn]] void soxrFailed(soxr_error_t error) {
    throw std::runtime_error(std::string("resampleStereo: libsoxr: ") + soxr_strerror(error));
}

} // namespace

std::vector<float> resampleStereo(const std::vector<float>& in, int fromRate, int toRate) {
    if (fromRate <= 0 || toRate <= 0) throw std::invalid_argument("resampleStereo: sample rates must be positive");
    if (fromRate == toRate) return in;

    const std::size_t inFrames = in.size() / 2;
    const std::size_t outFrames = static_cast<std::size_t>(
        (static_cast<std::int64_t>(inFrames) * toRate + fromRate / 2) / fromRate);
    std::vector<float> out(outFrames * 2);
    if (outFrames == 0) return out;

    const soxr_io_spec_t io = soxr_io_spec(SOXR_FLOAT32_I, SOXR_FLOAT32_I);
    const soxr_quality_spec_t quality = soxr_quality_spec(SOXR_HQ, 0);
    const soxr_runtime_spec_t runtime = soxr_runtime_spec(1); // the load runs on the frame loop's thread
    soxr_error_t error = nullptr;
    std::unique_ptr<soxr, SoxrDeleter> resampler(
        soxr_create(fromRate, toRate, 2, &error, &io, &quality, &runtime));
    if (error) soxrFailed(error);

    // The input, then end-of-input (a null buffer) so that the filter's tail
    // comes out; libsoxr drops its own delay, so output frame n is at input
    // time n * fromRate / toRate.
    std::size_t consumed = 0, written = 0;
    while (!error && written < outFrames) {
        const bool inputLeft = consumed < inFrames;
        std::size_t inDone = 0, outDone = 0;
        error = soxr_process(resampler.get(), inputLeft ? in.data() + consumed * 2 : nullptr,
                             inFrames - consumed, &inDone, out.data() + written * 2, outFrames - written, &outDone);
        consumed += inDone;
        written += outDone;
        if (!inputLeft && outDone == 0) break; // drained
    }
    if (error) soxrFailed(error);
    // Any frame short of the rounded length stays silent.
    return out;
}

} // namespace platform
