#include "platform/audio/SoundDecoder.h"

#include "platform/audio/Resampler.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace platform {

namespace {

// libsndfile reads from memory through these callbacks.
struct MemoryFile {
    std::span<const std::uint8_t> bytes;
    sf_count_t offset = 0;
};

sf_count_t memLength(void* user) { return static_cast<sf_count_t>(static_cast<MemoryFile*>(user)->bytes.size()); }

sf_count_t memSeek(sf_count_t offset, int whence, void* user) {
    auto* f = static_cast<MemoryFile*>(user);
    const auto size = static_cast<sf_count_t>(f->bytes.size());
    sf_count_t to = whence == SEEK_SET ? offset : whence == SEEK_CUR ? f->offset + offset : size + offset;
    f->offset = std::clamp<sf_count_t>(to, 0, size);
    return f->offset;
}

sf_count_t memRead(void* ptr, sf_count_t count, void* user) {
    auto* f = static_cast<MemoryFile*>(user);
    const auto size = static_cast<sf_count_t>(f->bytes.size());
    const sf_count_t n = std::clamp<sf_count_t>(size - f->offset, 0, std::max<sf_count_t>(count, 0));
    if (n > 0) std::memcpy(ptr, f->bytes.data() + f->offset, static_cast<std::size_t>(n));
    f->offset += n;
    return n;
}

sf_count_t memWrite(const void*, sf_count_t, void*) { return 0; }

sf_count_t memTell(void* user) { return static_cast<MemoryFile*>(user)->offset; }

struct SndfileCloser {
    void operator()(SNDFILE* f) const { sf_close(f); }
};

// MP3 frame counts without a length tag are estimated from the file size;
// a shortfall within one MPEG frame is that estimate, not a cut file.
constexpr sf_count_t kCountTolerance = 1152;

} // namespace

DecodedSound decodeSound(std::span<const std::uint8_t> bytes, const std::string& name) {
    if (bytes.empty()) throw SoundDecodeError(name + ": the sound file is empty");

    MemoryFile mem{bytes};
    SF_VIRTUAL_IO io{memLength, memSeek, memRead, memWrite, memTell};
    SF_INFO info{};
    std::unique_ptr<SNDFILE, SndfileCloser> file(sf_open_virtual(&io, SFM_READ, &info, &mem));
    if (!file)
        throw SoundDecodeError(name + ": not a readable MP3, WAV or Ogg Vorbis sound (" + sf_strerror(nullptr) + ")");
    if (info.channels <= 0 || info.samplerate <= 0)
        throw SoundDecodeError(name + ": the sound file declares no channel or no sample rate");

    // Read until the decoder stops rather than trusting the announced length.
    const int channels = info.channels;
    std::vector<float> stereo;
    if (info.frames > 0 && info.frames < (sf_count_t{1} << 28)) stereo.reserve(static_cast<std::size_t>(info.frames) * 2);
    std::vector<float> block(static_cast<std::size_t>(4096) * channels);
    sf_count_t decoded = 0;
    while (true) {
        const sf_count_t got = sf_readf_float(file.get(), block.data(), 4096);
        if (got <= 0) break;
        for (sf_count_t i = 0; i < got; ++i) {
            const float* frame = &block[static_cast<std::size_t>(i) * channels];
            stereo.push_back(frame[0]);
            stereo.push_back(channels > 1 ? frame[1] : frame[0]);
        }
        decoded += got;
    }
    if (decoded == 0) throw SoundDecodeError(name + ": the sound file holds no sound data");

    DecodedSound result;
    if (info.frames != SF_COUNT_MAX && info.frames > decoded + kCountTolerance) {
        auto ms = [&](sf_count_t frames) {
            return std::to_string(static_cast<long long>(static_cast<double>(frames) * 1000 / info.samplerate));
        };
        result.warning = name + ": the sound data ends early (" + ms(decoded) + " of " + ms(info.frames) + " ms decoded)";
    }
    auto data = std::make_shared<SoundData>();
    data->samples = resampleStereo(stereo, info.samplerate, kMixRate);
    result.data = std::move(data);
    return result;
}

} // namespace platform
