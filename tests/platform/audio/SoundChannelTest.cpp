// Playing loaded sounds on the virtual clock: positions, repetitions, ends,
// stops, transforms and the global controls, heard through the headless sink.
#include "support/TestRuntime.h"
#include "platform/audio/AudioTestSupport.h"
#include "platform/audio/PlaySoundFile.h"
#include "platform/audio/SoundMixer.h"

#include <thread>

namespace {

using namespace audiotest;

// 500 ms at the mixer rate; frame i is (i + 1) / 2^15 on the left and its
// negative on the right, exact in float, so every mixed frame tells which
// frame of the sound it came from.
constexpr long kFrames = 22050;
// Times 32768 this is the whole number i + 1, which a 16-bit sample holds exactly, so a single
// voice at full volume can be compared with ASSERT_EQ. The last frame reaches 22050 / 32768, about
// 0.67.
float rampValue(long i) { return static_cast<float>(i + 1) / 32768.0f; }

class SoundChannelTest : public SoundTest {
protected:
    SoundPtr sound;
    void SetUp() override {
        // The base installs the capture hook. Without this call `mixed` stays empty and left() and
        // right() throw from at(). Loading does not move the clock, so a play begun at the start
        // of a test puts frame 0 of the sound at frame 0 of `mixed`.
        SoundTest::SetUp();
        writeSound(dir.path() / "ramp.wav", kWavFloat, kMixRate, 2, kFrames,
                   [](long i, int c) { return c == 0 ? rampValue(i) : -rampValue(i); });
        sound = loaded("ramp.wav");
        // The ASSERT inside writeSound leaves only that helper, so a file that could not be
        // written stops the test here.
        ASSERT_TRUE(sound->loaded());
    }
    // Counts the channel's ends.
    std::shared_ptr<int> countEnds(const SoundChannelPtr& channel) {
        // The listener holds its own reference to the count, so an end delivered after the caller
        // has dropped its pointer still writes to live memory.
        auto ends = std::make_shared<int>(0);
        channel->on(Event::SOUND_COMPLETE, [ends](Event&) { ++*ends; });
        return ends;
    }
};

TEST_F(SoundChannelTest, LengthAndPositionFollowTheVirtualClockToTheSample) {
    EXPECT_DOUBLE_EQ(sound->length(), 500);
    // A repeat starts again from the offset, not from 0: each play covers 100 to 500 ms, 400 ms in
    // all.
    auto channel = sound->play(100, 3);
    EXPECT_DOUBLE_EQ(channel->position(), 100);
    rt.advanceBy(250);
    EXPECT_DOUBLE_EQ(channel->position(), 350);
    rt.advanceBy(200); // 450 ms played: 400 of the first play, 50 into the second
    EXPECT_DOUBLE_EQ(channel->position(), 150);
    rt.advanceTo(rt.now() + 1000.0 / kMixRate); // one more sample
    EXPECT_DOUBLE_EQ(channel->position(), 150 + 1000.0 / kMixRate);
}

TEST_F(SoundChannelTest, QuietStretchesWithoutCaptureKeepTheClock) {
    // An empty function takes the capture away, so the silent hour need not be rendered for a
    // listener.
    AudioEngine::in(rt).setCaptureHook({});
    rt.advanceTo(3600000); // an hour of silence, skipped
    auto channel = sound->play();
    auto ends = countEnds(channel);
    rt.advanceBy(250);
    EXPECT_DOUBLE_EQ(channel->position(), 250);
    rt.advanceBy(250);
    EXPECT_EQ(*ends, 1);
    // Skipped frames count like mixed ones: 3,600,500 ms at 44.1 frames per ms are 158,782,050
    // frames.
    EXPECT_EQ(AudioEngine::in(rt).mixer().framesMixed(), framesForMs(rt.now()));
}

TEST_F(SoundChannelTest, ThreeLoopsFromAnOffsetPlayFourTimesThenEnd) {
    auto channel = sound->play(100, 3); // 400 ms from 100 ms, played 1 + 3 times
    auto ends = countEnds(channel);
    // 0.1 ms is about 4 frames, so this stops just short of the end at frame 70560 and catches an
    // end reported early.
    rt.advanceTo(1599.9);
    EXPECT_EQ(*ends, 0);
    rt.advanceTo(1600);
    EXPECT_EQ(*ends, 1);
    EXPECT_DOUBLE_EQ(channel->position(), 500);
    rt.advanceTo(2000);
    EXPECT_EQ(*ends, 1);

    // 100 ms are 4410 frames, which leaves 17640 for each play and 70560 for four. Captured frame
    // 17640 wraps to sound frame 4410 and must hold 4411 / 32768; a gap or a doubled frame at a
    // seam would shift all that follows.
    const std::size_t start = 4410, segment = kFrames - start, played = 4 * segment;
    ASSERT_EQ(mixed.size() / 2, framesForMs(2000));
    for (std::size_t f = 0; f < played; ++f) {
        const float expected = rampValue(static_cast<long>(start + f % segment));
        ASSERT_EQ(left(f), expected) << "frame " << f;
        ASSERT_EQ(right(f), -expected) << "frame " << f;
    }
    for (std::size_t f = played; f < mixed.size() / 2; ++f) ASSERT_EQ(left(f), 0.0f) << "frame " << f;
}

TEST_F(SoundChannelTest, StopSilencesOnlyThatChannelAndANewPlayStartsAfresh) {
    auto first = sound->play();
    auto firstEnds = countEnds(first);
    rt.advanceTo(100);
    first->stop();
    auto second = sound->play();
    auto secondEnds = countEnds(second);
    EXPECT_NE(first, second);
    rt.advanceTo(700);

    // A stopped channel keeps the position it had at the stop, and the stop does not count as an
    // end.
    EXPECT_DOUBLE_EQ(first->position(), 100);
    EXPECT_EQ(*firstEnds, 0);
    EXPECT_EQ(*secondEnds, 1);
    // From the stop on, only the second play is heard, from its own start.
    const std::size_t stopFrame = framesForMs(100);
    // Frame 4409 still carries 4410 / 32768 from the first play, and frame 4410 carries 1 / 32768
    // alone. If the first play went on for even one frame, its 4411 / 32768 would be added there.
    EXPECT_EQ(left(stopFrame - 1), rampValue(static_cast<long>(stopFrame - 1)));
    EXPECT_EQ(left(stopFrame), rampValue(0));
    EXPECT_EQ(left(stopFrame + 1000), rampValue(1000));
}

TEST_F(SoundChannelTest, ChannelsOfOneSoundPlayTogetherAndEndApart) {
    auto a = sound->play();
    rt.advanceTo(200);
    auto b = sound->play(0, 0, {0.5, 0});
    auto aEnds = countEnds(a), bEnds = countEnds(b);
    rt.advanceTo(300);
    // At 250 ms, frame 11025, the first play is at its own frame 11025 and the second, begun at
    // frame 8820, is at 2205. The sum is 11026 / 32768 plus half of 2206 / 32768.
    const std::size_t f = framesForMs(250), intoB = f - framesForMs(200);
    EXPECT_FLOAT_EQ(left(f), rampValue(static_cast<long>(f)) + 0.5f * rampValue(static_cast<long>(intoB)));
    rt.advanceTo(500);
    EXPECT_EQ(*aEnds, 1);
    EXPECT_EQ(*bEnds, 0);
    rt.advanceTo(700);
    EXPECT_EQ(*bEnds, 1);
}

TEST_F(SoundChannelTest, ChannelAndGlobalTransformsScaleWhatIsHeard) {
    auto channel = sound->play(0, 0, {0.5, 0});
    EXPECT_DOUBLE_EQ(channel->soundTransform().volume, 0.5);
    rt.advanceTo(100);
    // The new transform replaces the old one: the right side ends up at 0.25 * 0.5 = 0.125, where
    // multiplying by the earlier 0.5 as well would give 0.0625.
    channel->setSoundTransform({0.25, 1}); // quieter, and only on the right
    SoundMixer::setSoundTransform(rt, {0.5, 0});
    EXPECT_DOUBLE_EQ(SoundMixer::soundTransform(rt).volume, 0.5);
    rt.advanceTo(200);
    // Both probes lie 50 ms away from the change at 100 ms, so the result does not depend on where
    // a block begins.
    const std::size_t before = framesForMs(50), after = framesForMs(150);
    EXPECT_FLOAT_EQ(left(before), 0.5f * rampValue(static_cast<long>(before)));
    EXPECT_FLOAT_EQ(left(after), 0.0f);
    EXPECT_FLOAT_EQ(right(after), -0.125f * rampValue(static_cast<long>(after)));
}

TEST_F(SoundChannelTest, StopAllSilencesEveryChannelWithoutEnds) {
    // With 99999 repeats the second channel would play for almost 14 hours, so silence after the
    // stop cannot come from it running out.
    auto a = sound->play(), b = sound->play(0, 99999);
    auto aEnds = countEnds(a), bEnds = countEnds(b);
    rt.advanceTo(50);
    SoundMixer::stopAll(rt);
    // Taken before the clock moves again, this is the first frame rendered after the stop.
    const std::size_t stopped = mixed.size() / 2;
    rt.advanceTo(1000);
    EXPECT_EQ(*aEnds + *bEnds, 0);
    EXPECT_DOUBLE_EQ(a->position(), 50);
    for (std::size_t f = stopped; f < mixed.size() / 2; ++f) ASSERT_EQ(left(f), 0.0f);
}

TEST_F(SoundChannelTest, DroppedChannelPlaysOutAndEndsOnTheFrameLoopThread) {
    // A default id stands for no thread, so the comparison below also fails if the end is never
    // delivered.
    auto ended = std::make_shared<std::thread::id>();
    // The channel is a temporary that dies with this statement. The 100 ms left of the sound must
    // play on without it.
    sound->play(400)->on(Event::SOUND_COMPLETE, [ended](Event&) { *ended = std::this_thread::get_id(); });
    rt.advanceTo(150);
    EXPECT_EQ(*ended, std::this_thread::get_id());
    EXPECT_EQ(left(framesForMs(50)), rampValue(static_cast<long>(framesForMs(450))));
}

TEST_F(SoundChannelTest, PlayingASoundWithoutDataEndsAtOnce) {
    TraceCapture traces;
    auto unloaded = std::make_shared<Sound>(rt);
    auto channel = unloaded->play();
    // The listener is added after play() and still hears the end, because the end is delivered by
    // drainCompletions() and not inside play().
    auto ends = countEnds(channel);
    rt.drainCompletions();
    EXPECT_EQ(*ends, 1);
    EXPECT_TRUE(traces.contains("no sound data"));
}

TEST_F(SoundChannelTest, PlaySoundFileNeedsNoKeeperAndTracesFailures) {
    TraceCapture traces;
    playSoundFile(rt, "ramp.wav");
    playSoundFile(rt, "missing.wav");
    // Delivers both loads and mixes 441 frames. The sound starts at clock time 0, so captured
    // frame 5 is its frame 5.
    rt.advanceTo(10);
    EXPECT_EQ(left(5), rampValue(5));
    EXPECT_TRUE(traces.contains("The sound could not be loaded:")) << testing::PrintToString(traces.lines());
    EXPECT_TRUE(traces.contains("missing.wav"));
}

} // namespace

namespace {

using namespace audiotest;

TEST(SoundEngineLifetime, EachRuntimeHasItsOwnSoundStateAndChannelsOutliveIt) {
    // Declared first so that the folder outlives both runtimes.
    ScratchDir dir;
    writeSound(dir.path() / "a.wav", kWav16, kMixRate, 2, kMixRate, tone(440, kMixRate));
    SoundChannelPtr channel;
    {
        TestRuntime rt({dir.path(), 800, 600, 24});
        auto sound = std::make_shared<Sound>(rt);
        sound->load("a.wav");
        rt.drainCompletions();
        channel = sound->play(0, 99999);
        SoundMixer::setSoundTransform(rt, {0.3, 0});
        rt.advanceTo(120);
    }
    // The runtime is gone, yet the channel still answers with the position it had reached when the
    // clock stopped at 120 ms.
    EXPECT_DOUBLE_EQ(channel->position(), 120);
    channel->stop(); // nothing left to stop: harmless

    TestRuntime rt({dir.path(), 800, 600, 24});
    // The volume of 0.3 and the endless voice belonged to the first runtime. State shared between
    // runtimes would show up in these two checks.
    EXPECT_DOUBLE_EQ(SoundMixer::soundTransform(rt).volume, 1);
    EXPECT_EQ(AudioEngine::in(rt).mixer().voiceCount(), 0u);
}

} // namespace
