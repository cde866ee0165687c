// Loading sound files made at test time: the three formats at several rates
// and channel counts, and files that are refused, missing, corrupt or cut.
#include "platform/audio/AudioTestSupport.h"
#include "platform/audio/Resampler.h"

namespace {

using namespace audiotest;

// Counts upward zero crossings per second over the middle of the sound
// (away from codec edges) and measures the level there.
struct ToneMeasure {
    double hz = 0, rms = 0;
};
// Reads the first channel only, over the middle half. One second at 44100 Hz gives frames 11025 to
// 33075, which is 500 ms; a 440 Hz tone crosses upward 220 times there, and 220 / 500 * 1000 is
// 440. One crossing more or less moves the result by 2 Hz. The sound must hold frames, since both
// results divide by the length measured.
ToneMeasure measure(const SoundData& d) {
    const std::size_t from = d.frames() / 4, to = 3 * d.frames() / 4;
    int crossings = 0;
    double sum = 0;
    for (std::size_t f = from; f + 1 < to; ++f) {
        const std::size_t c = static_cast<std::size_t>(d.channels);
        const float a = d.at(c * f), b = d.at(c * (f + 1));
        // A sine crosses upward once in each cycle. Counting zero as the upper side keeps a sample
        // that is exactly 0 from being missed or counted twice.
        if (a < 0 && b >= 0) ++crossings;
        sum += static_cast<double>(a) * a;
    }
    return {crossings / msForFrames(to - from) * 1000, std::sqrt(sum / static_cast<double>(to - from))};
}

// Records the events of a load in the order they arrive. The members are shared by all loads of a
// test, so a test that loads more than once clears them in between.
class SoundLoadTest : public SoundTest {
protected:
    std::vector<std::string> events;
    std::string errorText;

    // Attaches the listeners before load(), then drains, so the sound returned has already
    // succeeded or failed. `events` must be empty on entry, because the check after load() cannot
    // tell old events from new ones.
    SoundPtr load(const std::string& path) {
        auto sound = std::make_shared<Sound>(rt);
        sound->on(ProgressEvent::PROGRESS, [this](Event&) { events.push_back("progress"); });
        sound->on(Event::COMPLETE, [this](Event&) { events.push_back("complete"); });
        sound->on(ErrorEvent::IO_ERROR, [this](Event& e) {
            events.push_back("ioError");
            // The cast relies on IO_ERROR being sent as an ErrorEvent.
            errorText = static_cast<ErrorEvent&>(e).text();
        });
        sound->load(path);
        EXPECT_TRUE(events.empty()) << "a load finishes on the frame loop, not inside load()";
        rt.drainCompletions();
        return sound;
    }
};

TEST_F(SoundLoadTest, FormatsRatesAndChannelsDecodeToTheMixerFormat) {
    struct Case {
        const char* file;
        int format, rate, channels;
        double lengthTolerance; // ms: lossy codecs may pad or trim a little
    };
    // A WAV file at 44100 Hz needs no rate conversion, so its length must be exact. The 0.05 ms
    // given to the other WAV files is about two frames at the mixer rate.
    const Case cases[] = {
        {"tone.wav", kWav16, 44100, 2, 0},     {"mono22.wav", kWav16, 22050, 1, 0.05},
        {"hi48.wav", kWav16, 48000, 2, 0.05},  {"tone.ogg", kOgg, 44100, 2, 1},
        {"tone22.ogg", kOgg, 22050, 1, 1},     {"tone.mp3", kMp3, 44100, 2, 30},
        {"speech.mp3", kMp3, 22050, 1, 30},    {"tone32.mp3", kMp3, 32000, 2, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // As many frames as the rate make exactly one second, hence the 1000 ms expected below.
        writeSound(dir.path() / c.file, c.format, c.rate, c.channels, c.rate, tone(440, c.rate));
        events.clear();
        auto sound = load(c.file);
        ASSERT_EQ(events, (std::vector<std::string>{"progress", "complete"})) << errorText;
        EXPECT_NEAR(sound->length(), 1000, c.lengthTolerance);
        const auto size = static_cast<double>(fs::file_size(dir.path() / c.file));
        // Both counts are the size of the file on disk, not of the decoded samples.
        EXPECT_EQ(sound->bytesTotal(), size);
        EXPECT_EQ(sound->bytesLoaded(), size);
        const ToneMeasure m = measure(*sound->data());
        EXPECT_NEAR(m.hz, 440, 5);
        // A sine of amplitude 0.5 has an RMS of 0.5 / sqrt(2), about 0.354. A wrong scale or a
        // lost channel level would miss it by far more than 0.03.
        EXPECT_NEAR(m.rms, 0.5 / std::sqrt(2.0), 0.03);
        EXPECT_EQ(sound->data()->channels, c.channels); // mono stays mono (the mixer plays it on both sides)
    }
}

TEST_F(SoundLoadTest, UnreadableFilesGiveAnIoErrorNamingTheFile) {
    writeSound(dir.path() / "good.wav", kWav16, 22050, 1, 22050, tone(440, 22050));
    writeSound(dir.path() / "good.ogg", kOgg, 22050, 1, 22050, tone(440, 22050));
    const std::string wav = readBytes(dir.path() / "good.wav");
    writeBytes(dir.path() / "empty.mp3", "");
    writeBytes(dir.path() / "junk.mp3", std::string(4000, 'x'));
    // 30 bytes end inside the WAV format chunk, before any sample data.
    writeBytes(dir.path() / "header.wav", wav.substr(0, 30));
    writeBytes(dir.path() / "head.ogg", readBytes(dir.path() / "good.ogg").substr(0, 200));
    fs::create_directory(dir.path() / "folder.mp3");

    // The failures arise at different stages: the path leads out of the content folder, the file
    // is absent or is a directory, or its bytes do not decode. All must arrive as the same single
    // event, with no exception from load().
    for (const char* path : {"missing.mp3", "../outside.mp3", "empty.mp3", "junk.mp3", "header.wav", "head.ogg",
                             "folder.mp3"}) {
        SCOPED_TRACE(path);
        events.clear();
        // Cleared so that a failure without text cannot pass on the message of the file before it.
        errorText.clear();
        auto sound = load(path);
        EXPECT_EQ(events, std::vector<std::string>{"ioError"});
        EXPECT_NE(errorText.find(path), std::string::npos) << errorText;
        EXPECT_FALSE(sound->loaded());
        EXPECT_EQ(sound->length(), 0);
        EXPECT_EQ(sound->bytesLoaded(), 0);
        EXPECT_EQ(sound->bytesTotal(), 0) << "known only once the file has loaded";
    }
}

TEST_F(SoundLoadTest, CutMp3LoadsWhatDecodesAndSaysSo) {
    writeSound(dir.path() / "long.mp3", kMp3, 44100, 2, 44100, tone(440, 44100));
    const std::string bytes = readBytes(dir.path() / "long.mp3");
    // Half the bytes of a one-second file hold roughly 500 ms. The bounds of 300 and 700 ms leave
    // room for the codec's padding and uneven frame sizes.
    writeBytes(dir.path() / "cut.mp3", bytes.substr(0, bytes.size() / 2));
    TraceCapture traces;
    auto sound = load("cut.mp3");
    // A cut file still completes, with the shortage reported only as a trace, unlike the files
    // that yield no sound at all.
    ASSERT_EQ(events, (std::vector<std::string>{"progress", "complete"})) << errorText;
    EXPECT_GT(sound->length(), 300);
    EXPECT_LT(sound->length(), 700);
    EXPECT_TRUE(traces.contains("\"cut.mp3\": the sound data ends early")) << testing::PrintToString(traces.lines());
}

TEST_F(SoundLoadTest, UnheardIoErrorIsTracedAndASoundLoadsOnce) {
    TraceCapture traces;
    // Built directly and not through load() of the fixture, whose ioError listener would count as
    // handling the error.
    auto sound = std::make_shared<Sound>(rt);
    sound->load("missing.wav");
    // The second load is refused at once, while the first is still pending, and must not disturb
    // it: the trace below still names the first file.
    EXPECT_THROW(sound->load("other.wav"), std::logic_error);
    rt.drainCompletions();
    EXPECT_TRUE(traces.contains("unhandled ioError")) << testing::PrintToString(traces.lines());
    EXPECT_TRUE(traces.contains("missing.wav"));
}

TEST(Resampler, KeepsToneLevelAndRemovesWhatTheLowerRateCannotCarry) {
    struct Case {
        int from, to;
        double hz, expectedRms; // a tone above the lower rate's half is filtered out
    };
    // The mixer rate carries tones up to 22050 Hz. Without the filter, the 30 kHz tone at 96000 Hz
    // would come out as a false tone at 44100 - 30000 = 14100 Hz with its level kept, which the
    // RMS check would show.
    const Case cases[] = {
        {22050, 44100, 1000, 0.5 / std::sqrt(2.0)},
        {48000, 44100, 1000, 0.5 / std::sqrt(2.0)},
        {48000, 44100, 26000, 0}, // would fold to 18.1 kHz
        {48000, 44100, 18000, 0.5 / std::sqrt(2.0)},
        {96000, 44100, 30000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " Hz to " + std::to_string(c.to) + " Hz, tone " + std::to_string(c.hz));
        std::vector<float> in;
        auto sample = tone(c.hz, c.from);
        // Each sample goes in twice, as left and right, because resample() works on interleaved
        // stereo unless told otherwise.
        for (long i = 0; i < c.from; ++i) in.insert(in.end(), 2, sample(i, 0));
        const auto out = SoundData::fromFloat(resample(in, c.from, c.to), 2);
        // One second in must be exactly one second out, with no frames lost to the filter's delay.
        EXPECT_EQ(out->frames(), static_cast<std::size_t>(c.to));
        EXPECT_NEAR(measure(*out).rms, c.expectedRms, 0.005);
        // A tone that was filtered out leaves no frequency to measure.
        if (c.expectedRms > 0) {
            EXPECT_NEAR(measure(*out).hz, c.hz, 5);
        }
    }
}

TEST(Resampler, KeepsTimingAndSilenceAtBothEnds) {
    // A click at 0.25 s comes out at 0.25 s, whatever the ratio: the filter's
    // delay is taken out, and the output starts and ends quiet.
    for (int from : {22050, 48000, 1000, 384000}) {
        SCOPED_TRACE(from);
        std::vector<float> in(static_cast<std::size_t>(from) * 2, 0.0f);
        in[static_cast<std::size_t>(from / 4) * 2] = in[static_cast<std::size_t>(from / 4) * 2 + 1] = 1.0f;
        const std::vector<float> out = resample(in, from, kMixRate);
        ASSERT_EQ(out.size(), static_cast<std::size_t>(kMixRate) * 2);
        std::size_t peak = 0;
        for (std::size_t f = 0; f < out.size() / 2; ++f)
            if (std::abs(out[2 * f]) > std::abs(out[2 * peak])) peak = f;
        // The allowance is one output frame plus half an input frame: about 23 frames from 1000
        // Hz, where one input frame spans 44.1 output frames, but 2 from 22050 Hz. There 22050 / 4
        // is cut to 5512, which puts the click at output frame 11024 and not 11025.
        EXPECT_NEAR(static_cast<double>(peak), kMixRate / 4.0, 1.0 + 0.5 * kMixRate / from);
        EXPECT_EQ(out[2 * peak], out[2 * peak + 1]);
        EXPECT_LT(std::abs(out.front()), 1e-4);
        EXPECT_LT(std::abs(out.back()), 1e-4);
        // One channel alone comes out as either side of two.
        std::vector<float> mono(in.size() / 2);
        for (std::size_t f = 0; f < mono.size(); ++f) mono[f] = in[2 * f];
        const std::vector<float> monoOut = resample(mono, from, kMixRate, 1);
        ASSERT_EQ(monoOut.size(), out.size() / 2);
        // The two runs may round differently, so they are compared within a tolerance and not bit
        // for bit.
        for (std::size_t f = 0; f < monoOut.size(); ++f) ASSERT_NEAR(monoOut[f], out[2 * f], 1e-6) << "frame " << f;
    }
}

TEST(Resampler, BlocksGiveWhatTheWholeGives) {
    // The decoder feeds a sound block by block; the seams must not show.
    const int from = 48000;
    auto sample = tone(1000, from);
    std::vector<float> in;
    // The right side is the negative of the left, so a seam that swapped the channels or slipped
    // by one sample would show.
    for (long i = 0; i < from / 2; ++i) in.insert(in.end(), {sample(i, 0), -sample(i, 0)});
    const std::vector<float> whole = resample(in, from, kMixRate);
    Resampler resampler(from, kMixRate);
    std::vector<float> blocks;
    // Steps by whole frames, two floats each, so that a block never splits a left and right pair.
    // 999 input frames make about 917.8 output frames, so the seams fall between output frames,
    // and the 24000 frames end in a short block of 24.
    for (std::size_t at = 0; at < in.size(); at += 2 * 999)
        resampler.push(std::span<const float>(in).subspan(at, std::min<std::size_t>(2 * 999, in.size() - at)), blocks);
    // Must follow the last push: it brings out the tail still held back by the filter, without
    // which the blocks would come out shorter than the whole.
    resampler.finish(blocks);
    ASSERT_EQ(blocks.size(), whole.size());
    for (std::size_t i = 0; i < whole.size(); ++i) ASSERT_NEAR(blocks[i], whole[i], 1e-6) << "sample " << i;
}

} // namespace
