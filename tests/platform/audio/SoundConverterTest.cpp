// The one conversion to the mixer's format that sound files and video tracks
// share: its bounds, its channel rule and its caps.
#include "platform/audio/SoundConverter.h"
#include "platform/audio/SoundDecoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace platform;

// The bounds are checked in the constructor, before a single frame is pushed, so building the
// converter is enough. An empty result means that it was accepted.
std::string refusal(int rate, int channels) {
    try {
        SoundConverter converter(rate, channels, kMaxVideoSoundSeconds, "\"v.mkv\"", "sound track");
        return "";
    } catch (const SoundDecodeError& e) {
        return e.what();
    }
}

TEST(SoundConverter, RefusesARateOrAChannelCountOutsideTheBoundsNamingTheSource) {
    EXPECT_EQ(refusal(1, 1), "\"v.mkv\": the sound track declares a sample rate of 1 Hz (1000 to 384000 Hz are played)");
    EXPECT_EQ(refusal(384001, 2), "\"v.mkv\": the sound track declares a sample rate of 384001 Hz (1000 to 384000 Hz are played)");
    EXPECT_EQ(refusal(8000, 0), "\"v.mkv\": the sound track declares 0 channels (1 to 32 are played)");
    EXPECT_EQ(refusal(8000, 33), "\"v.mkv\": the sound track declares 33 channels (1 to 32 are played)");
    // Both bounds are themselves allowed: 1000 Hz and 384000 Hz pass, as do 1 and 32 channels.
    EXPECT_EQ(refusal(1000, 1), "");
    EXPECT_EQ(refusal(384000, 32), "");
}

TEST(SoundConverter, KeepsMonoAndTheFirstTwoOfMoreChannels) {
    struct Case {
        int channels, kept;
    };
    for (const Case c : {Case{1, 1}, Case{2, 2}, Case{6, 2}}) {
        // At the mixer's own rate the frame count stays as it is, so 100 frames in must be 100
        // frames out.
        SoundConverter converter(kMixRate, c.channels, kMaxSoundFileSeconds, "\"s\"", "sound file");
        std::vector<float> frames;
        // Each channel has its own level: 0.125, 0.25 and so on up to 0.75 for the sixth. A
        // mixdown or a wrong choice of channels would change the values read back below.
        for (int f = 0; f < 100; ++f)
            for (int ch = 0; ch < c.channels; ++ch) frames.push_back(0.125f * (ch + 1));
        // The count is in frames, not floats: with six channels these 100 frames are 600 floats.
        converter.push(frames.data(), 100);
        const SoundDataPtr data = converter.finish();
        ASSERT_EQ(data->channels, c.kept) << c.channels;
        ASSERT_EQ(data->frames(), 100u);
        EXPECT_FLOAT_EQ(data->at(0), 0.125f);
        // The last sample belongs to the last kept channel, so it is 0.25, the second channel's
        // level, whenever two are kept.
        EXPECT_FLOAT_EQ(data->at(data->samples.size() - 1), c.kept == 1 ? 0.125f : 0.25f);
    }
}

// Pushes one block and returns the refusal, or an empty string if it was taken. The block has one
// float for each frame, so the converter must be mono. Frames taken stay counted in it, so
// successive calls add up.
std::string tooLong(SoundConverter& converter, std::size_t frames) {
    const std::vector<float> block(frames, 0.5f);
    try {
        converter.push(block.data(), frames);
        return "";
    } catch (const SoundDecodeError& e) {
        return e.what();
    }
}

TEST(SoundConverter, EachSourceIsRefusedAtTheBlockThatPassesItsCap) {
    struct Case {
        int cap;
        const char* message;
    };
    for (const Case c : {Case{kMaxSoundFileSeconds, "\"s\": the sound lasts more than 30 minutes"},
                         Case{kMaxVideoSoundSeconds, "\"s\": the sound lasts more than 3 minutes"}}) {
        // At 1000 Hz, the lowest rate accepted, 30 minutes are 1,800,000 frames and 3 minutes
        // 180,000, which keeps the blocks small.
        SoundConverter converter(1000, 1, c.cap, "\"s\"", "sound");
        EXPECT_EQ(converter.maxFrames(), std::size_t(c.cap) * 1000);
        EXPECT_EQ(tooLong(converter, converter.maxFrames() + 1), c.message);
        EXPECT_EQ(converter.framesIn(), 0u) << "the block is refused before it is held";
    }
    // Up to the cap is taken; one frame more is not.
    SoundConverter converter(1000, 1, kMaxVideoSoundSeconds, "\"s\"", "sound");
    // 179,999 frames and then 1 more reach the cap of 180,000 exactly. The next single frame is
    // refused and leaves the count where it was.
    EXPECT_EQ(tooLong(converter, converter.maxFrames() - 1), "");
    EXPECT_EQ(tooLong(converter, 1), "");
    EXPECT_EQ(tooLong(converter, 1), "\"s\": the sound lasts more than 3 minutes");
    EXPECT_EQ(converter.framesIn(), converter.maxFrames());
}

} // namespace
