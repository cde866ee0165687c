// The mixer alone: offsets and repetitions, gains, sums and their soft clip, ends.
#include "platform/audio/Mixer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace platform;

// Frame i holds (i + 1) / 1024 on the left and its negative on the right
// (values that 16-bit samples hold exactly, as do the constants below).
SoundDataPtr ramp(std::size_t frames) {
    std::vector<float> samples;
    for (std::size_t i = 0; i < frames; ++i) {
        samples.push_back(static_cast<float>(i + 1) / 1024);
        samples.push_back(-static_cast<float>(i + 1) / 1024);
    }
    return SoundData::fromFloat(samples, 2);
}

SoundDataPtr constant(std::size_t frames, float value) {
    return SoundData::fromFloat(std::vector<float>(frames * 2, value), 2);
}

std::vector<float> mixFrames(Mixer& m, std::size_t frames) {
    std::vector<float> out(frames * 2, 99.0f);
    m.mix(out.data(), frames);
    return out;
}

TEST(Mixer, RepeatsFromTheStartFrameAndReportsTheEndOnce) {
    std::vector<Mixer::VoiceId> ends;
    Mixer m([&](Mixer::VoiceId id) { ends.push_back(id); });
    auto id = m.start(ramp(10), 6, 2, {}); // frames 6..9, three times
    // Odd block sizes, so that repetitions and the end fall inside blocks.
    std::vector<float> out;
    for (std::size_t n : {5u, 3u, 7u}) {
        auto block = mixFrames(m, n);
        out.insert(out.end(), block.begin(), block.end());
        if (out.size() / 2 == 8) {
            EXPECT_EQ(m.position(id), 6u); // back at the start for the third play
        }
    }
    const std::vector<int> expected{7, 8, 9, 10, 7, 8, 9, 10, 7, 8, 9, 10, 0, 0, 0};
    ASSERT_EQ(out.size(), expected.size() * 2);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_FLOAT_EQ(out[2 * i], expected[i] / 1024.0f) << "frame " << i;
        EXPECT_FLOAT_EQ(out[2 * i + 1], -expected[i] / 1024.0f) << "frame " << i;
    }
    EXPECT_EQ(ends, std::vector<Mixer::VoiceId>{id});
    EXPECT_EQ(m.position(id), 10u); // an ended voice rests at the sound's end
    m.stop(id);
    EXPECT_EQ(m.position(id), std::nullopt);
    EXPECT_EQ(m.framesMixed(), 15u);
}

TEST(Mixer, StartAtOrPastTheEndEndsAtOnceEvenWithRepeats) {
    std::vector<Mixer::VoiceId> ends;
    Mixer m([&](Mixer::VoiceId id) { ends.push_back(id); });
    auto atEnd = m.start(ramp(10), 10, 99999, {});
    auto past = m.start(ramp(10), 50, 0, {});
    auto none = m.start(nullptr, 0, 3, {});
    EXPECT_EQ(ends, (std::vector<Mixer::VoiceId>{atEnd, past, none}));
    for (float s : mixFrames(m, 4)) EXPECT_EQ(s, 0.0f);
    EXPECT_EQ(ends.size(), 3u); // not reported again
}

TEST(Mixer, StoppedVoiceIsSilentAndNeverEnds) {
    int ends = 0;
    Mixer m([&](Mixer::VoiceId) { ++ends; });
    auto id = m.start(ramp(4), 0, 0, {});
    mixFrames(m, 2);
    m.stop(id);
    for (float s : mixFrames(m, 4)) EXPECT_EQ(s, 0.0f);
    EXPECT_EQ(ends, 0);
}

TEST(Mixer, SkippingMovesTheVoicesAndReportsTheirEndsExactlyAsMixing) {
    // The same voices, one mixer mixing and one skipping, in the same blocks.
    std::vector<Mixer::VoiceId> mixedEnds, skippedEnds;
    Mixer mixing([&](Mixer::VoiceId id) { mixedEnds.push_back(id); });
    Mixer skipping([&](Mixer::VoiceId id) { skippedEnds.push_back(id); });
    std::vector<Mixer::VoiceId> ids;
    for (Mixer* m : {&mixing, &skipping}) {
        ids.push_back(m->start(ramp(700), 0, 0, {}));
        ids.push_back(m->start(ramp(90), 10, 7, {}));
        ids.push_back(m->start(ramp(300), 299, 2, {}));
        ids.push_back(m->start(ramp(1500), 100, 0, {}));
        ids.push_back(m->start(nullptr, 0, 0, {}));
    }
    const std::size_t blocks[] = {1, 64, 333, 1024, 5, 1024, 2000};
    for (std::size_t frames : blocks) {
        mixFrames(mixing, frames);
        skipping.skip(frames);
        for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(mixing.position(ids[i]), skipping.position(ids[5 + i])) << i;
        ASSERT_EQ(mixedEnds.size(), skippedEnds.size()) << "after a block of " << frames;
        EXPECT_EQ(mixing.framesMixed(), skipping.framesMixed());
    }
    // Every voice has ended, and in the same order in both (ids are numbered alike).
    EXPECT_EQ(mixedEnds, skippedEnds);
    EXPECT_EQ(mixedEnds.size(), 5u);
}

TEST(Mixer, AMonoSoundPlaysOnBothSidesWithTheirGains) {
    const auto d = SoundData::fromFloat(std::vector<float>{0.125f, 0.25f, 0.375f, 0.5f}, 1);
    Mixer m;
    m.start(d, 1, 0, {0.5, 0.5}); // pan right: the left side at half
    m.start(ramp(2), 0, 0, {});
    const std::vector<float> out = mixFrames(m, 4);
    const float r1 = 1 / 1024.0f, r2 = 2 / 1024.0f;
    const std::vector<float> expected = {0.25f * 0.25f + r1, 0.25f * 0.5f - r1, 0.375f * 0.25f + r2,
                                         0.375f * 0.5f - r2, 0.5f * 0.25f,      0.5f * 0.5f,
                                         0,                  0};
    ASSERT_EQ(out.size(), expected.size());
    for (std::size_t i = 0; i < out.size(); ++i) EXPECT_FLOAT_EQ(out[i], expected[i]) << i;
    EXPECT_EQ(d->frames(), 4u);
}

TEST(Mixer, VoiceAndGlobalTransformsScaleEachSide) {
    struct Case {
        SoundTransform voice, global;
        float left, right;
    };
    const Case cases[] = {
        {{1, 0}, {1, 0}, 0.5f, 0.5f},
        {{0.5, 0}, {1, 0}, 0.25f, 0.25f},
        {{1, 0}, {0.2, 0}, 0.1f, 0.1f},
        {{0.5, 0}, {0.5, 0}, 0.125f, 0.125f},
        {{1, 1}, {1, 0}, 0, 0.5f},          // hard right
        {{1, -0.5}, {1, 0}, 0.5f, 0.25f},   // half left: the right side fades
        {{1, 0}, {1, 0.5}, 0.25f, 0.5f},    // the global pan acts on the sum
        {{0, 0}, {1, 0}, 0, 0},
        {{-3, 7}, {1, 0}, 0, 0},            // out-of-range volume is silence, pan clamps
    };
    for (const Case& c : cases) {
        Mixer m;
        m.setGlobalTransform(c.global);
        m.start(constant(8, 0.5f), 0, 0, c.voice);
        auto out = mixFrames(m, 1);
        EXPECT_FLOAT_EQ(out[0], c.left) << c.voice.volume << "/" << c.voice.pan << " " << c.global.volume;
        EXPECT_FLOAT_EQ(out[1], c.right) << c.voice.volume << "/" << c.voice.pan << " " << c.global.volume;
    }
}

TEST(Mixer, TransformChangeAppliesFromTheNextBlock) {
    Mixer m;
    auto id = m.start(constant(8, 0.5f), 0, 0, {});
    EXPECT_FLOAT_EQ(mixFrames(m, 1)[0], 0.5f);
    m.setTransform(id, {0.2, 0});
    EXPECT_FLOAT_EQ(mixFrames(m, 1)[0], 0.1f);
}

TEST(SoundData, FloatsBecomeSixteenBitSamplesClippedAndRounded) {
    const auto d = SoundData::fromFloat(std::vector<float>{0.5f, -0.5f, 1.0f, -1.0f, 2.0f, -3.0f, 0.1f, NAN}, 2);
    const std::vector<std::int16_t> expected = {16384, -16384, 32767, -32768, 32767, -32768, 3277, 0};
    EXPECT_EQ(d->samples, expected);
    EXPECT_EQ(d->frames(), 4u);
    EXPECT_FLOAT_EQ(d->at(0), 0.5f);
}

TEST(Mixer, LoudSumsBendBelowFullScaleAndKeepTheirOrder) {
    struct Case {
        float a, b, globalVolume;
    };
    const Case cases[] = {
        {0.5f, 0.375f, 1},    // just over the knee
        {0.75f, 0.75f, 1},    // twice over what 16 bits hold
        {-0.75f, -0.75f, 1},  // the same below
        {0.999f, 0.999f, 4},  // the global volume comes before the clip
        {0.999f, 0.999f, 1e30f},
    };
    for (const Case& c : cases) {
        Mixer m;
        m.setGlobalTransform({c.globalVolume, 0});
        m.start(constant(4, c.a), 0, 0, {});
        m.start(constant(4, c.b), 0, 0, {});
        const float sum = (c.a + c.b) * c.globalVolume;
        const float out = mixFrames(m, 1)[0];
        EXPECT_GT(std::fabs(out), Mixer::kClipKnee) << sum;
        EXPECT_LE(std::fabs(out), Mixer::kClipCeiling) << sum;
        EXPECT_LT(std::fabs(out), std::fabs(sum)) << sum;
        EXPECT_EQ(out > 0, sum > 0) << sum;
    }
    // Sixteen voices at full scale: every sample of the sum stays below full
    // scale, and a louder sum is never made quieter than a softer one.
    Mixer m;
    for (int v = 0; v < 16; ++v) m.start(ramp(1024), 0, 0, {});
    const auto out = mixFrames(m, 1024);
    for (std::size_t i = 0; i < out.size(); ++i) ASSERT_LT(std::fabs(out[i]), 1.0f) << i;
    for (std::size_t i = 2; i < out.size(); i += 2) ASSERT_GE(out[i], out[i - 2]) << i;
    EXPECT_FLOAT_EQ(out[0], 16.0f / 1024) << "a quiet start of the same voices is untouched";
}

TEST(Mixer, MixesUnderTheKneeAreTheExactSumOfTheirVoices) {
    // Eight voices of different samples, volumes and pans, which never add
    // up past the knee: each output sample is the plain sum of each voice's
    // sample times its gain, to the bit.
    Mixer m;
    std::vector<SoundDataPtr> voices;
    const float volumes[] = {0.5f, 0.25f, 1, 0.125f, 0.75f, 0.5f, 0.375f, 1};
    for (int v = 0; v < 8; ++v) {
        std::vector<float> samples;
        for (int i = 0; i < 256; ++i) {
            samples.push_back(static_cast<float>(((i * (v + 3)) % 200) - 100) / 1024);
            samples.push_back(static_cast<float>(((i * (v + 5)) % 180) - 90) / 1024);
        }
        voices.push_back(SoundData::fromFloat(samples, 2));
        m.start(voices.back(), 0, 0, {volumes[v], v % 2 ? 0.5 : 0});
    }
    const auto out = mixFrames(m, 256);
    for (std::size_t i = 0; i < 512; ++i) {
        float expected = 0;
        for (int v = 0; v < 8; ++v) {
            const bool right = i % 2 == 1;
            const float gain = volumes[v] * (v % 2 && !right ? 0.5f : 1.0f);
            expected += voices[v]->samples[i] * (gain / SoundData::kScale);
        }
        ASSERT_LE(std::fabs(expected), Mixer::kClipKnee);
        ASSERT_EQ(out[i], expected) << i;
    }
}

} // namespace
