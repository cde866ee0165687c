#include "platform/audio/SoundDecoder.h"

#include "platform/core/runtime/ContentFiles.h"
#include "platform/audio/SoundConverter.h"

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

void checkKnownFormat(const SF_INFO& info, const std::string& name) {
    if (!isKnownFormat(info.format)) throw SoundDecodeError(name + ": not an MP3, WAV or Ogg Vorbis sound");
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
    // Refused from what the header declares, before any buffer is sized from it.
    checkKnownFormat(info, name);
    SoundConverter converter(info.samplerate, info.channels, kMaxSoundFileSeconds, name, "sound file");

    const int channels = info.channels;
    const bool lengthKnown = info.frames > 0 && info.frames != SF_COUNT_MAX;
    if (lengthKnown && info.frames > static_cast<sf_count_t>(converter.maxFrames()) + kCountTolerance)
        throw SoundDecodeError(converter.tooLong());

    // Read until the decoder stops rather than trusting the announced length.
    // Reserve from the announced length only when the file is big enough to
    // hold that many compressed frames, so that a header alone reserves
    // nothing large.
    if (lengthKnown && info.frames <= static_cast<sf_count_t>(bytes.size()) * kMaxFramesPerByte)
        converter.reserve(static_cast<std::size_t>(info.frames));
    std::vector<float> block(static_cast<std::size_t>(kReadFrames) * channels);
    while (true) {
        const sf_count_t got = sf_readf_float(file.get(), block.data(), kReadFrames);
        if (got <= 0) break;
        converter.push(block.data(), static_cast<std::size_t>(got));
    }
    const auto decodedFrames = static_cast<sf_count_t>(converter.framesIn());
    SoundDataPtr data = converter.finish();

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
