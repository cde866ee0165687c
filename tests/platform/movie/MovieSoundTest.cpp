// Sounds written on frames, heard through the headless sink on the virtual
// clock: streams follow their clip, event sounds play out, and both sound at
// the volume of the clip's sound-transform chain.
#include "../audio/AudioTestSupport.h"

#include "platform/core/display/MovieClip.h"
#include "platform/movie/MovieLoader.h"
#include "platform/movie/MovieParser.h"
#include "platform/movie/MovieSounds.h"

#include <algorithm>

namespace {

using namespace audiotest;

constexpr float kStreamLevel = 0.25f; // noise.wav, 2 s
constexpr float kEventLevel = 0.125f; // ding.wav, 300 ms

class MovieSoundTest : public SoundTest {
protected:
    MovieLoaderPtr loader = std::make_shared<MovieLoader>(rt);

    void SetUp() override {
        SoundTest::SetUp();
        writeSound(dir.path() / "noise.wav", kWavFloat, kMixRate, 1, kMixRate * 2, [](long, int) { return kStreamLevel; });
        writeSound(dir.path() / "ding.wav", kWavFloat, kMixRate, 1, kMixRate * 3 / 10, [](long, int) { return kEventLevel; });
        // "noise" streams over its 48 frames; "ding" sounds on frame 2 and stops there.
        writeBytes(dir.path() / "sounds.movie",
                   "<movie><library>\n"
                   "<clip id=\"Noise\" frames=\"48\"><sound frame=\"1\" src=\"noise.wav\" sync=\"stream\"/></clip>\n"
                   "<clip id=\"Ding\" frames=\"2\"><sound frame=\"2\" src=\"ding.wav\"/><stop frame=\"2\"/></clip>\n"
                   "</library><root frames=\"1\"><place name=\"noise\" symbol=\"Noise\"/><place name=\"ding\" symbol=\"Ding\"/>"
                   "</root></movie>\n");
        loader->load("sounds.movie");
        rt.drainCompletions();
        ASSERT_TRUE(loader->content());
        rt.stage()->addChild(loader);
    }
    MovieClipPtr clip(const char* name) const {
        return as<MovieClip>(as<MovieClip>(loader->content())->getChildByName(name));
    }
    // The loudest left sample mixed from `fromMs` up to now.
    float levelSince(double fromMs) const {
        float peak = 0;
        for (std::size_t f = framesForMs(fromMs); f < mixed.size() / 2; ++f) peak = std::max(peak, std::abs(left(f)));
        return peak;
    }
    // Plays `n` frames and gives the level over the last one.
    float levelOfFrames(int n) {
        rt.runFrames(n - 1);
        const double from = rt.now();
        rt.runFrames(1);
        return levelSince(from);
    }
};

TEST_F(MovieSoundTest, AStreamAndAnEventSoundPlayWithTheirFrames) {
    // Each starts after its frame is shown, and so is heard from the frame after.
    EXPECT_FLOAT_EQ(levelOfFrames(2), kStreamLevel) << "the stream from frame 1";
    EXPECT_FLOAT_EQ(levelOfFrames(1), kStreamLevel + kEventLevel) << "and the event sound of frame 2";
    // The event sound plays to its end though its clip has stopped.
    EXPECT_FALSE(clip("ding")->isPlaying());
    EXPECT_FLOAT_EQ(levelOfFrames(5), kStreamLevel + kEventLevel);
    EXPECT_FLOAT_EQ(levelOfFrames(4), kStreamLevel) << "300 ms later the event sound is over";
}

TEST_F(MovieSoundTest, AStreamStopsWithItsClipAndWhenItLeavesTheDisplay) {
    levelOfFrames(10);
    clip("noise")->stop();
    EXPECT_EQ(levelOfFrames(1), 0.0f) << "stopped by code: silent at once";
    clip("noise")->play();
    EXPECT_FLOAT_EQ(levelOfFrames(2), kStreamLevel) << "playing on over its frames brings it back";

    auto root = as<MovieClip>(loader->content());
    auto noise = clip("noise");
    root->removeChild(noise);
    rt.runFrames(1); // the removal is heard at the next move of the clock
    EXPECT_EQ(levelOfFrames(2), 0.0f);
    root->addChild(noise);
    EXPECT_FLOAT_EQ(levelOfFrames(2), kStreamLevel) << "back on display, it plays on";
}

TEST_F(MovieSoundTest, SoundsFollowTheVolumeOfTheClipAndItsAncestors) {
    levelOfFrames(12); // the event sound is over
    auto noise = clip("noise");
    struct Step {
        DisplayObjectPtr object;
        double volume;
        float heard;
    };
    const Step steps[] = {
        {noise, 0.5, kStreamLevel * 0.5f},
        {loader->content(), 0.5, kStreamLevel * 0.25f}, // multiplied up the ancestors
        {loader, 0, 0},                                  // a movie made silent at its root is silent
        {loader, 1, kStreamLevel * 0.25f},
        {noise, 1, kStreamLevel * 0.5f},
    };
    for (const auto& s : steps) {
        s.object->setSoundTransform({s.volume, 0});
        rt.runFrames(1); // taken up at the next move of the clock
        EXPECT_FLOAT_EQ(levelOfFrames(1), s.heard) << s.object->toString() << " at " << s.volume;
    }
}

TEST_F(MovieSoundTest, UnloadAndStopSilencesTheMovie) {
    levelOfFrames(2);
    loader->unloadAndStop();
    rt.runFrames(1);
    EXPECT_EQ(levelOfFrames(2), 0.0f);
}

TEST_F(MovieSoundTest, EachFileIsDecodedOnceAndFaultsNameTheFileAndLine) {
    MovieSounds sounds(rt.files());
    EXPECT_EQ(sounds.get("noise.wav"), sounds.get("noise.wav"));
    writeBytes(dir.path() / "bad.wav", "RIFF not a sound at all");
    std::string many; // one sound, placed 300 times at once
    for (int i = 0; i < 300; ++i) many += "<place symbol=\"N\"/>";
    const std::pair<std::string, std::string> cases[] = {
        {"<movie>\n<root frames=\"2\">\n<sound frame=\"2\" src=\"bad.wav\"/>\n</root></movie>", "bad.movie:3: \"bad.wav\""},
        {"<movie><library>\n<clip id=\"N\"><sound frame=\"1\" src=\"ding.wav\"/></clip>\n</library>\n<root>" + many +
             "</root></movie>",
         "bad.movie:4: the root could start 300 sounds at once, more than the 256"},
    };
    for (const auto& [xml, problem] : cases) {
        try {
            parseMovie(xml, "bad.movie", rt.files(), rt.classes());
            ADD_FAILURE() << "accepted: " << xml;
        } catch (const MovieFormatError& e) {
            EXPECT_NE(std::string(e.what()).find(problem), std::string::npos) << e.what();
        }
    }
}

} // namespace
