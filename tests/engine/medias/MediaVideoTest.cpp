/*
 * Plays a real video file through a video medium and its viewer, and checks pictures, sound,
 * seeking, state changes and errors. The fixture holds one medium on a runtime rooted in the
 * fixtures folder and counts how often its display is shown. A test calls prepare before it plays,
 * because init makes the display and the viewer that everything else goes through. Opening and
 * playing then advance with the frames or time that the test lets pass, 24 frames to a second.
 */
#include "support/TestRuntime.h"
#include "platform/audio/AudioEngine.h"
#include "engine/medias/MediaVideo.h"
#include "engine/viewers/VideoViewer.h"
#include "platform/core/runtime/Runtime.h"
#include "platform/core/runtime/Trace.h"
#include "platform/render/RenderTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::MediaVideo;
using platform::Value;

namespace {

// The test video (authoring/test-video.sh): 14 s at 160 by 120, cue points
// "jeu" at 4 s and "intro" at 12.5 s.
class VideoMedia : public ::testing::Test {
protected:
    TestRuntime rt{{std::string(FIXTURES_DIR), 800, 600, 24}};
    platform::TraceCapture traces;
    // Built by medium(), which uses rt, so rt has to stay declared above it.
    std::shared_ptr<MediaVideo> media = medium("video/cues.mkv");
    int shown = 0;

    std::shared_ptr<MediaVideo> medium(const std::string& path) {
        auto m = std::make_shared<MediaVideo>(rt);
        m->id = "V_TEST";
        m->type = "flv";
        m->path = path;
        return m;
    }
    // The order matters: init replaces the display and the viewer, so adding the display to the
    // stage and listening for SHOWN must come after it. The shown counter is not reset here.
    void prepare() {
        media->init();
        rt.stage()->addChild(media->video);
        media->videoViewer()->on(engine::VideoViewer::SHOWN, [this](platform::Event&) { ++shown; });
    }
    double position() const { return media->videoViewer()->position(); }
    // Plays frames until the display is shown (at most a second).
    void untilShown(int before) {
        // The caller passes the count from before the play, such as 1 when waiting for a second
        // showing. When nothing is shown the loop just runs out, so the tests check the count or
        // what follows from it.
        for (int i = 0; i < 24 && shown == before; ++i) rt.runFrames(1);
    }
};

TEST_F(VideoMedia, EachInitMakesADisplayAndAViewerAndCallsBackAtOnce) {
    int calls = 0;
    media->init([&] { ++calls; });
    EXPECT_EQ(calls, 1) << "a preload has nothing to wait for";
    // The callback does not stand for readiness here: init has called back, yet isReady stays
    // false.
    EXPECT_FALSE(media->isReady);
    ASSERT_NE(media->video, nullptr);
    EXPECT_TRUE(media->video->smoothing());
    EXPECT_EQ(media->videoViewer()->etat(), "STOP");
    EXPECT_EQ(media->video->width(), 320);
    // Keeping the first display alive means the second cannot reuse its address, so the comparison
    // below is a real one.
    auto first = media->video;
    media->init();
    EXPECT_NE(media->video, first);
    EXPECT_TRUE(traces.contains("INIT MEDIA VIDEO"));
    EXPECT_TRUE(traces.contains("_videoUrl video/cues.mkv"));
}

TEST_F(VideoMedia, APlayIsHiddenUntilItsFirstPictureAndShownOncePerPlay) {
    prepare();
    media->play();
    EXPECT_FALSE(media->video->visible());
    EXPECT_EQ(media->videoViewer()->etat(), "PLAY");
    untilShown(0);
    ASSERT_EQ(shown, 1);
    EXPECT_TRUE(media->video->visible());
    ASSERT_NE(media->video->picture(), nullptr);
    EXPECT_EQ(media->video->videoWidth(), 160);
    {
        // The test picture's magenta bar, not the black of an empty picture.
        EXPECT_GT(colorDistance(media->video->picture()->getPixel32(40, 40), 0xFF000000), 0x80);
        platform::StageCanvas canvas(rt, 320, 240);
        canvas.render(*rt.stage());
        saveScreenshot(canvas, "video.png");
    }
    rt.runFrames(24);
    EXPECT_EQ(shown, 1);
    // One second of frames after the first picture puts the position near 1.0. The tolerance of
    // 0.1 leaves room for the frames spent waiting for that picture.
    EXPECT_NEAR(position(), 1.0, 0.1);

    const auto& meta = media->videoViewer()->metaData();
    ASSERT_TRUE(meta);
    EXPECT_NEAR(meta->get("duration").toNumber(), 14, 0.1);
    const auto cues = meta->get("cuePoints").asList();
    ASSERT_EQ(cues.size(), 2u);
    EXPECT_EQ(cues[1].asRecord().get("name"), Value("intro"));
    EXPECT_DOUBLE_EQ(cues[1].asRecord().get("time").toNumber(), 12.5);
}

TEST_F(VideoMedia, ItsSoundPlaysThroughTheMixerWhileThePicturesRun) {
    float loudest = 0;
    platform::AudioEngine::in(rt).setCaptureHook([&](const float* s, std::size_t frames) {
        // The samples are interleaved in two channels, hence frames * 2 values. The peak of an
        // eighth of full scale is 0.125, well above the 0.05 asked for below.
        for (std::size_t i = 0; i < frames * 2; ++i) loudest = std::max(loudest, std::abs(s[i]));
    });
    prepare();
    media->play(Value(2.0));
    rt.runFrames(12);
    EXPECT_GT(loudest, 0.05f) << "the 440 Hz tone (ffmpeg makes it at an eighth of full scale)";
    media->pause();
    // Two frames pass before the peak is reset, so sound from around the moment of the pause does
    // not count against the silence.
    rt.runFrames(2);
    loudest = 0;
    rt.runFrames(12);
    EXPECT_EQ(loudest, 0.f) << "silent while paused";
    // The hook refers to a local variable, while the runtime belongs to the fixture and outlives
    // the test body, so the hook has to be taken off here.
    platform::AudioEngine::in(rt).setCaptureHook(nullptr);
}

TEST_F(VideoMedia, ACuePointTargetSeeksToItsTimeAndAnUnknownOneDoesNothing) {
    prepare();
    media->play();
    untilShown(0);
    // A string target is looked up among the cue points, so "intro" starts at 12.5 s. The display
    // is hidden again until the picture from there arrives, which counts as a second showing.
    media->play(Value("intro"));
    EXPECT_FALSE(media->video->visible());
    untilShown(1);
    EXPECT_EQ(shown, 2);
    EXPECT_NEAR(position(), 12.5, 0.1);

    // Stopped first, so that the position of 0 and the unchanged count below can be put down to
    // the unknown target and not to the earlier play.
    media->stop();
    int ends = 0;
    media->play(Value("other"), [&] { ++ends; });
    rt.runFrames(12);
    EXPECT_EQ(shown, 2) << "nothing plays";
    EXPECT_EQ(position(), 0);
    EXPECT_EQ(ends, 0);
}

TEST_F(VideoMedia, ItsMonoSoundIsDecodedOncePerFileAndForgottenWithIt) {
    prepare();
    const auto& stream = media->videoViewer()->stream();
    media->play();
    untilShown(0);
    const platform::SoundDataPtr first = stream->sound();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->channels, 1) << "the file's mono track stays one channel";
    EXPECT_NEAR(first->lengthMs(), 14000, 100) << "14 s, and the codec's last block";
    media->play(Value("intro"));
    untilShown(1);
    EXPECT_EQ(stream->sound(), first) << "the same file plays its track again";
    stream->close();
    EXPECT_EQ(stream->sound(), nullptr);
    media->play();
    untilShown(2);
    EXPECT_NE(stream->sound(), first) << "decoded anew once closed";
    EXPECT_NE(stream->sound(), nullptr);
}

TEST_F(VideoMedia, StopRewindsToZeroAndResumePlaysFromThere) {
    prepare();
    media->play(Value(5.0));
    untilShown(0);
    rt.runFrames(12);
    EXPECT_GT(position(), 5.0);
    media->stop();
    EXPECT_EQ(media->videoViewer()->etat(), "STOP");
    EXPECT_EQ(position(), 0);
    EXPECT_FALSE(media->videoViewer()->stream()->playing());
    EXPECT_FALSE(media->videoViewer()->stream()->hasEventListener(platform::Event::ENTER_FRAME))
        << "a stopped stream has no frame handler";
    rt.runFrames(12);
    EXPECT_EQ(position(), 0);
    media->resume();
    rt.runFrames(12);
    EXPECT_EQ(media->videoViewer()->etat(), "PLAY");
    EXPECT_TRUE(media->videoViewer()->stream()->hasEventListener(platform::Event::ENTER_FRAME));
    // Twelve frames are half a second, so 0.5 means that resume started from zero and not from the
    // 5 s the play began at.
    EXPECT_NEAR(position(), 0.5, 0.1);
    media->pause();
    EXPECT_EQ(media->videoViewer()->etat(), "PAUSE");
    const double at = position();
    rt.runFrames(12);
    EXPECT_EQ(position(), at);
}

TEST_F(VideoMedia, AStopBeforeTheFileIsOpenLeavesItPausedAtZero) {
    prepare();
    media->play(Value(3.0));
    // No frame has run since play, so the stop overtakes the opening of the file. The start at 3 s
    // is dropped as well: after resume, twelve frames lead to 0.5 and not to 3.5.
    media->stop();
    rt.runFrames(12);
    EXPECT_EQ(position(), 0);
    EXPECT_FALSE(media->videoViewer()->stream()->playing());
    EXPECT_EQ(media->videoViewer()->etat(), "PAUSE") << "the state follows the stream's report";
    EXPECT_FALSE(media->videoViewer()->stream()->hasEventListener(platform::Event::ENTER_FRAME));
    media->resume();
    rt.runFrames(12);
    EXPECT_NEAR(position(), 0.5, 0.1);
}

TEST_F(VideoMedia, TheEndCallbackRunsOnceAtTheEnd) {
    prepare();
    int ends = 0;
    // Starting at 13.5 leaves half a second of the 14 s, so 1500 ms reach past the end. The
    // further 2000 ms would reveal a second call.
    media->play(Value(13.5), [&] { ++ends; });
    rt.advanceBy(1500);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(traces.contains("COMPLETE"));
    rt.advanceBy(2000);
    EXPECT_EQ(ends, 1);
}

TEST_F(VideoMedia, AFileThatCannotBeFoundOrDecodedIsTracedAndEndsThePlay) {
    // Four ways to fail: no such file, a file that is no video, a path leading out of the root
    // folder, and a picture that is too wide. Each must end the play, so that whoever waits for
    // the callback goes on.
    for (const char* path : {"video/absent.mkv", "movies/valid.movie", "../outside.mkv", "video/too-wide.mkv"}) {
        // Cleared on each pass so that a message from an earlier path cannot satisfy the checks.
        // For the same reason the too-wide file comes last: the check after the loop reads its
        // trace.
        traces.clear();
        media = medium(path);
        prepare();
        int ends = 0;
        media->play({}, [&] { ++ends; });
        rt.runFrames(3);
        EXPECT_EQ(ends, 1) << path;
        EXPECT_FALSE(media->video->visible()) << path;
        EXPECT_TRUE(traces.contains(std::string("VideoViewer: the video cannot be played -"))) << path;
        EXPECT_TRUE(traces.contains(path)) << path;
    }
    EXPECT_TRUE(traces.contains("is 4112 by 16 pixels (at most 4096 by 4096)"));
}

TEST_F(VideoMedia, DestroyStopsAndAnUnpreparedMediumDoesNothing) {
    auto idle = medium("video/cues.mkv");
    // This medium never had an init, so it has no display or viewer of its own making, and both
    // calls must do nothing.
    idle->destroy();
    idle->play();
    prepare();
    media->play();
    untilShown(0);
    media->destroy();
    EXPECT_EQ(position(), 0);
    EXPECT_EQ(media->videoViewer()->etat(), "STOP");
    EXPECT_EQ(media->video->parent(), rt.stage()) << "the display stays";
    media->close();
    EXPECT_TRUE(traces.contains("CLOSE VIDEO STREAM"));
}

} // namespace
