// Sound headers are outside data: what they declare is checked before any
// buffer is sized from it. The files are made here, a few dozen bytes each.
#include "platform/audio/SoundDecoder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace platform;

using Bytes = std::vector<std::uint8_t>;

// Little-endian (WAV) or big-endian (AIFF) fields.
void put(std::string& b, std::uint32_t v, int bytes, bool bigEndian = false) {
    for (int i = 0; i < bytes; ++i) b += static_cast<char>(v >> (8 * (bigEndian ? bytes - 1 - i : i)));
}
void put16(std::string& b, std::uint32_t v) { put(b, v, 2); }
void put32(std::string& b, std::uint32_t v) { put(b, v, 4); }

// A 16-bit PCM WAV whose header announces `announcedFrames` and which holds
// `heldFrames` of a quiet square wave.
Bytes wav(std::uint32_t rate, std::uint32_t channels, std::uint32_t announcedFrames, std::uint32_t heldFrames) {
    const std::uint32_t frameBytes = 2 * channels;
    std::string b = "RIFF";
    put32(b, 36 + announcedFrames * frameBytes);
    b += "WAVEfmt ";
    put32(b, 16);
    put16(b, 1); // PCM
    put16(b, channels);
    put32(b, rate);
    put32(b, rate * frameBytes);
    put16(b, frameBytes);
    put16(b, 16);
    b += "data";
    put32(b, announcedFrames * frameBytes);
    for (std::uint32_t f = 0; f < heldFrames * channels; ++f) put16(b, (f / 50) % 2 ? 0x0400 : 0xFC00);
    return {b.begin(), b.end()};
}

TEST(SoundBounds, HostileHeadersAreRefusedNamingTheFile) {
    struct Case {
        const char* what;
        Bytes bytes;
        const char* problem;
    };
    const Case cases[] = {
        {"2^31-1 Hz, 60 bytes", wav(0x7FFFFFFF, 1, 8, 8), "sample rate of 2147483647 Hz"},
        {"1 Hz, 10,000 frames", wav(1, 1, 10000, 10000), "sample rate of 1 Hz"},
        {"999 Hz", wav(999, 1, 100, 100), "sample rate of 999 Hz"},
        {"384,001 Hz", wav(384001, 1, 100, 100), "sample rate of 384001 Hz"},
        {"33 channels", wav(8000, 33, 10, 10), "declares 33 channels"},
        // libsndfile takes a WAV's length from its data, so this one holds it (3.7 MB).
        {"31 minutes", wav(1000, 1, 1000 * 60 * 31, 1000 * 60 * 31), "lasts more than 30 minutes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            decodeSound(c.bytes, "\"hostile.wav\"");
            ADD_FAILURE() << "decoded";
        } catch (const SoundDecodeError& e) {
            const std::string text = e.what();
            EXPECT_EQ(text.rfind("\"hostile.wav\": ", 0), 0u) << text;
            EXPECT_NE(text.find(c.problem), std::string::npos) << text;
        }
    }
}

TEST(SoundBounds, RatesAtTheBoundsDecodeToTheMixRate) {
    for (std::uint32_t rate : {1000u, 384000u}) {
        SCOPED_TRACE(rate);
        const DecodedSound d = decodeSound(wav(rate, 2, rate / 2, rate / 2), "\"edge.wav\"");
        ASSERT_NE(d.data, nullptr);
        EXPECT_EQ(d.data->frames(), static_cast<std::size_t>(kMixRate / 2));
        EXPECT_EQ(d.warning, "");
    }
}

TEST(SoundBounds, OtherContainersThanMp3WavAndOggAreRefused) {
    // A valid AIFF file: libsndfile reads it, the player does not take it.
    std::string b = "FORM";
    put(b, 4 + 26 + 16 + 200, 4, true);
    b += "AIFFCOMM";
    put(b, 18, 4, true);
    put(b, 1, 2, true);   // channels
    put(b, 100, 4, true); // frames
    put(b, 16, 2, true);  // bits
    b += std::string("\x40\x0D\xAC\x44\0\0\0\0\0\0", 10); // 44100 as an 80-bit float
    b += "SSND";
    put(b, 8 + 200, 4, true);
    b += std::string(8 + 200, '\0');
    try {
        decodeSound(Bytes(b.begin(), b.end()), "\"sound.aiff\"");
        ADD_FAILURE() << "decoded";
    } catch (const SoundDecodeError& e) {
        EXPECT_STREQ(e.what(), "\"sound.aiff\": not an MP3, WAV or Ogg Vorbis sound");
    }
}

} // namespace
