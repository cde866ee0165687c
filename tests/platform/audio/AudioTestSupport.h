#pragma once
// Sound files made at test time in a scratch content folder, and a runtime
// whose headless sink output is captured.
#include "support/TestRuntime.h"
#include "platform/core/runtime/Runtime.h"
#include "platform/core/runtime/Trace.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/Sound.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace audiotest {

using namespace platform;
namespace fs = std::filesystem;

using testsupport::readBytes;
using testsupport::ScratchDir;
using testsupport::writeBytes;

// Writes `frames` frames made by `sample(frame, channel)` with libsndfile.
inline void writeSound(const fs::path& file, int format, int rate, int channels, long frames,
                       const std::function<float(long, int)>& sample) {
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* f = sf_open(file.c_str(), SFM_WRITE, &info);
    ASSERT_NE(f, nullptr) << file << ": " << sf_strerror(nullptr);
    std::vector<float> data(static_cast<std::size_t>(frames) * channels);
    for (long i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c) data[static_cast<std::size_t>(i) * channels + c] = sample(i, c);
    EXPECT_EQ(sf_writef_float(f, data.data(), frames), frames);
    sf_close(f);
}

inline std::function<float(long, int)> tone(double hz, int rate, double amplitude = 0.5) {
    return [=](long i, int) { return static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * hz * i / rate)); };
}

constexpr int kWavFloat = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
constexpr int kWav16 = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
constexpr int kOgg = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
constexpr int kMp3 = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;

// A runtime on a scratch content folder, with the sink's output recorded.
class SoundTest : public ::testing::Test {
protected:
    ScratchDir dir;
    std::vector<float> mixed; // interleaved stereo, from clock time 0; outlives the runtime's engine
    TestRuntime rt{{dir.path(), 800, 600, 24}};

    void SetUp() override {
        AudioEngine::in(rt).setCaptureHook(
            [this](const float* s, std::size_t frames) { mixed.insert(mixed.end(), s, s + frames * 2); });
    }

    // Loads a content file and delivers the load at the current clock time.
    SoundPtr loaded(const std::string& path) {
        auto sound = std::make_shared<Sound>(rt);
        sound->load(path);
        rt.drainCompletions();
        return sound;
    }

    float left(std::size_t frame) const { return mixed.at(frame * 2); }
    float right(std::size_t frame) const { return mixed.at(frame * 2 + 1); }
};

} // namespace audiotest
