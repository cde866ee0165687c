// Sound headers are outside data: what they declare is checked before any
// buffer is sized from it. The files are made here, a few dozen bytes each.
#include "platform/audio/SoundDecoder.h"
#include "platform/core/runtime/ContentFiles.h"
#include "platform/audio/AudioTestSupport.h"
#include "platform/audio/WavBytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace platform;

using audiotest::putField;
using audiotest::wavBytes;
using Bytes = std::vector<std::uint8_t>;

TEST(SoundBounds, HostileHeadersAreRefusedNamingTheFile) {
    struct Case {
        const char* what;
        Bytes bytes;
        const char* problem;
    };
    const Case cases[] = {
        {"2^31-1 Hz, 60 bytes", wavBytes(0x7FFFFFFF, 1, 8, 8), "sample rate of 2147483647 Hz"},
        {"1 Hz, 10,000 frames", wavBytes(1, 1, 10000, 10000), "sample rate of 1 Hz"},
        {"999 Hz", wavBytes(999, 1, 100, 100), "sample rate of 999 Hz"},
        {"384,001 Hz", wavBytes(384001, 1, 100, 100), "sample rate of 384001 Hz"},
        {"33 channels", wavBytes(8000, 33, 10, 10), "declares 33 channels"},
        // Found by the fuzzer: one frame at 384 kHz is no frame at 44.1 kHz.
        {"one frame at 383,999 Hz", wavBytes(383999, 2, 1, 1), "holds no sound data"},
        // libsndfile takes a WAV's length from its data, so this one holds it (3.7 MB).
        {"31 minutes", wavBytes(1000, 1, 1000 * 60 * 31, 1000 * 60 * 31), "lasts more than 30 minutes"},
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
        const DecodedSound d = decodeSound(wavBytes(rate, 2, rate / 2, rate / 2), "\"edge.wav\"");
        ASSERT_NE(d.data, nullptr);
        EXPECT_EQ(d.data->frames(), static_cast<std::size_t>(kMixRate / 2));
        EXPECT_EQ(d.warning, "");
    }
}

TEST(SoundBounds, OtherContainersThanMp3WavAndOggAreRefused) {
    // A valid AIFF file: libsndfile reads it, the player does not take it.
    std::string b = "FORM";
    putField(b, 4 + 26 + 16 + 200, 4, true);
    b += "AIFFCOMM";
    putField(b, 18, 4, true);
    putField(b, 1, 2, true);   // channels
    putField(b, 100, 4, true); // frames
    putField(b, 16, 2, true);  // bits
    b += std::string("\x40\x0D\xAC\x44\0\0\0\0\0\0", 10); // 44100 as an 80-bit float
    b += "SSND";
    putField(b, 8 + 200, 4, true);
    b += std::string(8 + 200, '\0');
    try {
        decodeSound(Bytes(b.begin(), b.end()), "\"sound.aiff\"");
        ADD_FAILURE() << "decoded";
    } catch (const SoundDecodeError& e) {
        EXPECT_STREQ(e.what(), "\"sound.aiff\": not an MP3, WAV or Ogg Vorbis sound");
    }
}

} // namespace

TEST(SoundBounds, AnOversizedFileIsRefusedBeforeItIsRead) {
    audiotest::ScratchDir dir;
    // Sparse: 500 MB that take no room.
    std::ofstream(dir.path() / "big.wav") << "RIFF";
    std::filesystem::resize_file(dir.path() / "big.wav", 500u << 20);
    ContentFiles files(dir.path());
    try {
        readSoundFile(files, "big.wav");
        ADD_FAILURE() << "read";
    } catch (const ContentFileError& e) {
        EXPECT_STREQ(e.what(), "cannot read \"big.wav\": the file is 524288000 bytes, more than 419430400");
    }
}
