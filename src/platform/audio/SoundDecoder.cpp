#include "platform/audio/SoundDecoder.h"

#include "platform/core/runtime/ContentFiles.h"
#include "platform/audio/Resampler.h"

#include <sndfile.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <stdexcept>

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
constexpr sf_count_t kReadFrames = 4096;
// Compressed sound holds at most about this many frames a byte (an MP3 of
// 32 kbit/s at 22 kHz holds 5.5).
constexpr sf_count_t kMaxFramesPerByte = 16;

// libsndfile keeps the reason of a failed open in a process-wide variable;
// opens are serialised so that concurrent decodes each read their own.
std::mutex& openMutex() {
    static std::mutex mutex;
    return mutex;
}

bool isKnownFormat(int format) {
    switch (format & SF_FORMAT_TYPEMASK) {
    case SF_FORMAT_WAV:
    case SF_FORMAT_WAVEX:
    case SF_FORMAT_RF64:
    case SF_FORMAT_OGG:
    case SF_FORMAT_MPEG: return true;
    default: return false;
    }
}

// Refuses what the header declares beyond the bounds, before any buffer is
// sized from it.
void checkHeader(const SF_INFO& info, const std::string& name) {
    if (!isKnownFormat(info.format)) throw SoundDecodeError(name + ": not an MP3, WAV or Ogg Vorbis sound");
    if (info.channels <= 0 || info.channels > kMaxSoundChannels)
        throw SoundDecodeError(name + ": the sound file declares " + std::to_string(info.channels) +
                               " channels (1 to " + std::to_string(kMaxSoundChannels) + " are played)");
    if (info.samplerate < kMinSoundRate || info.samplerate > kMaxSoundRate)
        throw SoundDecodeError(name + ": the sound file declares a sample rate of " + std::to_string(info.samplerate) +
                               " Hz (" + std::to_string(kMinSoundRate) + " to " + std::to_string(kMaxSoundRate) +
                               " Hz are played)");
}

std::string tooLong(const std::string& name) {
    return name + ": the sound lasts more than " + std::to_string(kMaxSoundSeconds / 60) + " minutes";
}

} // namespace

DecodedSound decodeSound(std::span<const std::uint8_t> bytes, const std::string& name) {
    if (bytes.empty()) throw SoundDecodeError(name + ": the sound file is empty");

    MemoryFile mem{bytes};
    SF_VIRTUAL_IO io{memLength, memSeek, memRead, memWrite, memTell};
    SF_INFO info{};
    std::unique_ptr<SNDFILE, SndfileCloser> file;
    {
        std::lock_guard lock(openMutex());
        file.reset(sf_open_virtual(&io, SFM_READ, &info, &mem));
        if (!file)
            throw SoundDecodeError(name + ": not a readable MP3, WAV or Ogg Vorbis sound (" + sf_strerror(nullptr) +
                                   ")");
    }
    checkHeader(info, name);

    const int channels = info.channels;
    const int kept = channels > 1 ? 2 : 1; // a mono sound stays mono
    const sf_count_t maxFrames = sf_count_t{kMaxSoundSeconds} * info.samplerate;
    const bool lengthKnown = info.frames > 0 && info.frames != SF_COUNT_MAX;
    if (lengthKnown && info.frames > maxFrames + kCountTolerance) throw SoundDecodeError(tooLong(name));
    sf_count_t decodedFrames = 0;

    // Read until the decoder stops rather than trusting the announced length,
    // resampling block by block. Reserve from the announced length only when
    // the file is big enough to hold that many compressed frames, so that a
    // header alone reserves nothing large.
    auto data = std::make_shared<SoundData>();
    data->channels = kept;
    if (lengthKnown && info.frames <= static_cast<sf_count_t>(bytes.size()) * kMaxFramesPerByte)
        data->samples.reserve(static_cast<std::size_t>(
            (info.frames * kMixRate + info.samplerate - 1) / info.samplerate * kept));
    try {
        Resampler resampler(info.samplerate, kMixRate, kept);
        std::vector<float> block(static_cast<std::size_t>(kReadFrames) * channels);
        std::vector<float> firstTwo(channels > 2 ? static_cast<std::size_t>(kReadFrames) * 2 : 0);
        std::vector<float> resampled; // one block's worth, then stored as 16-bit samples
        while (true) {
            const sf_count_t got = sf_readf_float(file.get(), block.data(), kReadFrames);
            if (got <= 0) break;
            decodedFrames += got;
            if (decodedFrames > maxFrames) throw SoundDecodeError(tooLong(name));
            const auto n = static_cast<std::size_t>(got);
            if (channels > 2) {
                for (std::size_t i = 0; i < n; ++i) {
                    firstTwo[2 * i] = block[i * channels];
                    firstTwo[2 * i + 1] = block[i * channels + 1];
                }
            }
            resampled.clear();
            resampler.push({channels > 2 ? firstTwo.data() : block.data(), n * kept}, resampled);
            data->append(resampled);
        }
        resampled.clear();
        resampler.flush(resampled);
        data->append(resampled);
        data->samples.resize(resampler.targetFrames() * kept);
    } catch (const SoundDecodeError&) {
        throw;
    } catch (const std::runtime_error& e) { // libsoxr failed
        throw SoundDecodeError(name + ": " + e.what());
    }
    // A frame or two at a high rate can round to nothing at the mixer's rate.
    if (decodedFrames == 0 || data->samples.empty())
        throw SoundDecodeError(name + ": the sound file holds no sound data");

    DecodedSound result;
    if (lengthKnown && info.frames > decodedFrames + kCountTolerance) {
        auto ms = [&](sf_count_t frames) {
            return std::to_string(static_cast<long long>(static_cast<double>(frames) * 1000 / info.samplerate));
        };
        result.warning = name + ": the sound data ends early (" + ms(decodedFrames) + " of " + ms(info.frames) + " ms decoded)";
    }
    result.data = std::move(data);
    result.fileBytes = bytes.size();
    return result;
}

std::vector<std::uint8_t> readSoundFile(const ContentFiles& files, const std::string& contentPath) {
    return files.readBytes(contentPath, kMaxSoundFileBytes);
}

} // namespace platform
