#pragma once
// WAV files written byte by byte, so that a header can say what a hostile
// file says (the unit tests and the fuzz seeds share it).
#include <cstdint>
#include <string>
#include <vector>

namespace audiotest {

// Little-endian (WAV) or big-endian (AIFF) fields.
inline void putField(std::string& b, std::uint32_t v, int bytes, bool bigEndian = false) {
    for (int i = 0; i < bytes; ++i) b += static_cast<char>(v >> (8 * (bigEndian ? bytes - 1 - i : i)));
}

// A 16-bit PCM WAV whose header announces `announcedFrames` and which holds
// `heldFrames` of a quiet square wave.
inline std::vector<std::uint8_t> wavBytes(std::uint32_t rate, std::uint32_t channels, std::uint32_t announcedFrames,
                                          std::uint32_t heldFrames) {
    const std::uint32_t frameBytes = 2 * channels;
    std::string b = "RIFF";
    putField(b, 36 + announcedFrames * frameBytes, 4);
    b += "WAVEfmt ";
    putField(b, 16, 4);
    putField(b, 1, 2); // PCM
    putField(b, channels, 2);
    putField(b, rate, 4);
    putField(b, rate * frameBytes, 4);
    putField(b, frameBytes, 2);
    putField(b, 16, 2);
    b += "data";
    putField(b, announcedFrames * frameBytes, 4);
    for (std::uint32_t f = 0; f < heldFrames * channels; ++f) putField(b, (f / 50) % 2 ? 0x0400 : 0xFC00, 2);
    return {b.begin(), b.end()};
}

} // namespace audiotest
