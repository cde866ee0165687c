// A video's sound track reaches the mixer the way a sound file does: the
// same bounds, the same conversion, on the runtime's one decode queue.
#include "support/TestRuntime.h"
#include "platform/audio/AudioEngine.h"
#include "platform/audio/SoundDecoder.h"
#include "platform/core/runtime/ContentFiles.h"
#include "platform/core/runtime/Runtime.h"
#include "platform/core/runtime/Trace.h"
#include "platform/video/VideoStream.h"
#include "platform/video/VideoSoundTrack.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

namespace {

using namespace platform;
namespace fs = std::filesystem;

const ContentFiles kFixtures{FIXTURES_DIR};

std::string decodingError(const std::string& contentPath) {
    try {
        decodeVideoSound(kFixtures, contentPath);
        return "";
    } catch (const std::exception& e) {
        return e.what();
    }
}

TEST(VideoSoundTrack, IsConvertedAsTheSameSamplesInASoundFileAre) {
    // One stereo tone at 8 kHz, in a WAV file and as the track of a video.
    const DecodedSound track = decodeVideoSound(kFixtures, "video/pcm-tone.mkv");
    const DecodedSound file = decodeSound(kFixtures.readBytes("video/pcm-tone.wav", kMaxSoundFileBytes), "\"video/pcm-tone.wav\"");
    ASSERT_NE(track.data, nullptr);
    EXPECT_EQ(track.data->channels, 2);
    EXPECT_NEAR(track.data->lengthMs(), 500, 1);
    EXPECT_EQ(track.data->samples, file.data->samples);

    const DecodedSound mono = decodeVideoSound(kFixtures, "video/cues.mkv");
    ASSERT_NE(mono.data, nullptr);
    EXPECT_EQ(mono.data->channels, 1) << "a mono track stays one channel";
    EXPECT_EQ(decodeVideoSound(kFixtures, "video/too-wide.mkv").data, nullptr) << "no sound track";
}

TEST(VideoSoundTrack, ARateOutsideTheBoundsIsRefusedBeforeAnythingIsDecoded) {
    // 171 KB of 8 kHz sound under a header saying 1 Hz: read at its word, the
    // 10 s video held 180 s at the mixer's rate and took 480 MB on the way.
    EXPECT_EQ(decodingError("video/rate-1hz.mkv"),
              "\"video/rate-1hz.mkv\": the sound track declares a sample rate of 1 Hz (1000 to 384000 Hz are played)");
}

TEST(VideoSoundTrack, DecodesOnTheQueueAndJoinsThePlayAtTheStreamTime) {
    TestRuntime rt{{FIXTURES_DIR, 320, 240, 24}};
    TraceCapture traces;
    auto stream = std::make_shared<VideoStream>(rt);
    float loudest = 0;
    AudioEngine::in(rt).setCaptureHook([&](const float* s, std::size_t frames) {
        for (std::size_t i = 0; i < frames * 2; ++i) loudest = std::max(loudest, std::abs(s[i]));
    });
    stream->play("video/cues.mkv");
    stream->seek(2);
    rt.runFrames(1);
    ASSERT_NE(stream->sound(), nullptr) << "the track is there by the first frame";
    rt.runFrames(12);
    EXPECT_GT(loudest, 0.05f);

    // The 1 Hz video plays its pictures without its sound, and says why.
    stream->play("video/rate-1hz.mkv");
    rt.runFrames(3);
    EXPECT_TRUE(stream->playing());
    EXPECT_EQ(stream->sound(), nullptr);
    EXPECT_TRUE(traces.contains("The video plays without its sound: \"video/rate-1hz.mkv\": the sound track declares a "
                                "sample rate of 1 Hz (1000 to 384000 Hz are played)"))
        << testing::PrintToString(traces.lines());
    AudioEngine::in(rt).setCaptureHook(nullptr);
}

} // namespace
