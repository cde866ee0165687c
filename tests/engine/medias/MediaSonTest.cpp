#include "engine/medias/MediaSon.h"
#include "platform/audio/AudioTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using engine::MediaSon;
using engine::MediaSonPtr;

namespace {

constexpr int kRate = 44100;

// A 1 s tone in the content folder, and sound media on it.
class SoundMedia : public audiotest::SoundTest {
protected:
    platform::TraceCapture traces;
    std::vector<std::string> events;

    void SetUp() override {
        SoundTest::SetUp();
        audiotest::writeSound(dir.path() / "one.wav", audiotest::kWavFloat, kRate, 1, kRate, audiotest::tone(500, kRate));
    }

    MediaSonPtr medium(const std::string& path = "one.wav", bool load = true) {
        auto m = std::make_shared<MediaSon>(rt);
        m->id = "B_TEST";
        m->type = "mp3";
        m->path = path;
        if (load) {
            m->init([this] { events.push_back("init"); });
            rt.drainCompletions();
        }
        return m;
    }

    // Records the medium's end notification and hands out an end callback that records too.
    engine::MediaCallback recordEnds(const MediaSonPtr& m, const std::string& name) {
        m->on(platform::Event::SOUND_COMPLETE, [this, name](platform::Event&) { events.push_back(name + " notified"); });
        return [this, name] { events.push_back(name + " callback"); };
    }
};

TEST_F(SoundMedia, APreloadedSoundIsReadyAndCallsBackOnceAndASecondInitCallsBackAtOnce) {
    auto m = medium();
    EXPECT_TRUE(m->isReady);
    EXPECT_EQ(events, std::vector<std::string>{"init"});
    m->init([this] { events.push_back("again"); });
    EXPECT_EQ(events, (std::vector<std::string>{"init", "again"}));
    EXPECT_TRUE(traces.contains("soundPlayerInitialized B_TEST"));
}

TEST_F(SoundMedia, AFileThatCannotBeReadSendsAnErrorNamingItAndNeverCallsBack) {
    auto m = medium("missing.wav", false);
    std::string error;
    m->on(platform::ErrorEvent::IO_ERROR, [&](platform::Event& e) {
        error = dynamic_cast<platform::ErrorEvent&>(e).text();
    });
    m->init([this] { events.push_back("init"); });
    rt.drainCompletions();
    EXPECT_NE(error.find("missing.wav"), std::string::npos) << error;
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(m->isReady);
    EXPECT_TRUE(traces.contains("The sound could not be loaded: "));
    EXPECT_TRUE(traces.contains("ioErrorHandler B_TEST"));
    // Asked again, it reports the same error again, so a second waiter is not left waiting.
    error.clear();
    m->init([this] { events.push_back("init"); });
    rt.drainCompletions();
    EXPECT_NE(error.find("missing.wav"), std::string::npos) << error;
    EXPECT_TRUE(events.empty());
}

TEST_F(SoundMedia, StoppedBeforeItsFileHasLoadedItNeverCallsItsInit) {
    auto m = medium("one.wav", false);
    m->init([this] { events.push_back("init"); });
    m->stop();
    rt.drainCompletions();
    EXPECT_TRUE(events.empty());
}

TEST_F(SoundMedia, PositionsAreReadFromTheChannelAndStayWhereAPlayStopped) {
    auto m = medium();
    EXPECT_EQ(m->position(), 0);
    m->play(250.7);
    EXPECT_NEAR(m->position(), 250, 0.1); // the start, at once: no sampling delay
    rt.advanceBy(100);
    EXPECT_NEAR(m->position(), 350, 0.1);
    m->stop();
    rt.advanceBy(100);
    EXPECT_NEAR(m->position(), 350, 0.1);
    EXPECT_FALSE(m->isPlaying());
}

TEST_F(SoundMedia, APlayEndsWithItsNotificationFirstThenItsCallbackOnce) {
    auto m = medium();
    m->play(0, 1, recordEnds(m, "end"));
    rt.advanceBy(1500);
    EXPECT_TRUE(m->isPlaying()); // one loop back to the start: 2 s in all
    rt.advanceBy(600);
    EXPECT_EQ(events, (std::vector<std::string>{"init", "end notified", "end callback"}));
    EXPECT_FALSE(m->isPlaying());
    EXPECT_FALSE(m->wasPlaying());
}

TEST_F(SoundMedia, APlayOverARunningOneRestartsItAndTheFirstEndNeverComes) {
    auto m = medium();
    m->play(0, 0, [this] { events.push_back("first"); });
    rt.advanceBy(500);
    m->play(0, 0, [this] { events.push_back("second"); });
    EXPECT_NEAR(m->position(), 0, 0.1);
    rt.advanceBy(1100);
    EXPECT_EQ(events, (std::vector<std::string>{"init", "second"}));
}

TEST_F(SoundMedia, PauseAndResume) {
    // Played once: on from the paused position, to the end, with the first callback.
    auto once = medium();
    once->play(0, 0, recordEnds(once, "once"));
    rt.advanceBy(400);
    once->setVolume(0.2);
    once->pause();
    EXPECT_TRUE(once->wasPlaying());
    EXPECT_FALSE(once->isPlaying());
    rt.advanceBy(5000);
    once->resume();
    EXPECT_NEAR(once->position(), 400, 0.1);
    EXPECT_EQ(once->volume(), 1);
    rt.advanceBy(590);
    EXPECT_TRUE(once->isPlaying());
    rt.advanceBy(20);
    EXPECT_EQ(events, (std::vector<std::string>{"init", "once notified", "once callback"}));

    // Looping: from the start position of its last play, with its loop count.
    auto looping = medium();
    looping->play(100, 99999);
    rt.advanceBy(2450); // the third time round
    looping->pause();
    looping->resume();
    EXPECT_NEAR(looping->position(), 100, 0.1);
    EXPECT_TRUE(looping->isPlaying());
}

TEST_F(SoundMedia, ClonesShareTheSoundAndPlayOnTheirOwn) {
    auto m = medium();
    auto a = m->clone();
    auto b = m->clone();
    EXPECT_EQ(a->id, m->id);
    EXPECT_TRUE(a->isReady);
    a->play(0, 0, recordEnds(a, "a"));
    rt.advanceBy(300);
    b->play(0, 0, recordEnds(b, "b"));
    m->destroy(); // the original goes: the clones play on
    rt.advanceBy(710);
    EXPECT_EQ(events, (std::vector<std::string>{"init", "a notified", "a callback"}));
    EXPECT_TRUE(b->isPlaying());
    a->destroy();
    rt.advanceBy(300);
    EXPECT_EQ(events.back(), "b callback");
}

// The media of one store share the sound of a file, loading, loaded or failed.
TEST_F(SoundMedia, MediaSharingSoundFilesReadEachFileOnceAndShareItsFailure) {
    auto files = std::make_shared<engine::SoundFiles>(rt);
    auto shared = [&](const std::string& path, const std::string& name) {
        auto m = medium(path, false);
        m->soundFiles = files;
        m->on(platform::ErrorEvent::IO_ERROR, [this, name](platform::Event& e) {
            events.push_back(name + " failed: " + dynamic_cast<platform::ErrorEvent&>(e).text());
        });
        m->init([this, name] { events.push_back(name + " ready"); });
        return m;
    };
    auto a = shared("one.wav", "a");
    auto b = shared("one.wav", "b"); // while the file loads
    rt.drainCompletions();
    EXPECT_EQ(events, (std::vector<std::string>{"a ready", "b ready"}));
    // Gone from the disk: a third medium takes the sound already decoded, at once.
    std::filesystem::remove(dir.path() / "one.wav");
    auto c = shared("one.wav", "c");
    EXPECT_EQ(events.back(), "c ready");
    c->play(0, 0, recordEnds(c, "c"));
    rt.advanceBy(1010);
    EXPECT_EQ(events.back(), "c callback") << "it plays the whole second";

    events.clear();
    auto d = shared("missing.wav", "d");
    auto e = shared("missing.wav", "e");
    rt.drainCompletions();
    auto f = shared("missing.wav", "f"); // after the failure: told on the next turn
    EXPECT_EQ(events.size(), 2u);
    rt.drainCompletions();
    ASSERT_EQ(events.size(), 3u) << testing::PrintToString(events);
    for (const auto& line : events) EXPECT_NE(line.find("failed: cannot read \"missing.wav\": no such file"), std::string::npos) << line;
    EXPECT_FALSE(f->isReady);
}

TEST_F(SoundMedia, ACloneMadeWhileItsFileLoadsCallsItsOwnInitBack) {
    auto m = medium("one.wav", false);
    m->init();
    auto clone = m->clone(); // the original's load is still on its way
    clone->init([this] { events.push_back("clone init"); });
    rt.drainCompletions();
    EXPECT_EQ(events, std::vector<std::string>{"clone init"});
    EXPECT_TRUE(clone->isReady);
}

TEST_F(SoundMedia, APlayOfAMediumNeverLoadedEndsAtOnceSoNobodyWaitsForever) {
    auto m = medium("one.wav", false);
    m->play(0, 0, [this] { events.push_back("end"); });
    rt.drainCompletions();
    EXPECT_EQ(events, std::vector<std::string>{"end"});
    EXPECT_TRUE(traces.contains("MediaSon.play: B_TEST was never loaded; the play ends at once"));
}

TEST_F(SoundMedia, AnInitAfterAPlayOfAMediumNeverLoadedStillLoadsItsFile) {
    // Asked in the same turn as the play: the play still ends, and the load
    // answers with its callback or its error, so no waiter is left hanging.
    struct Case {
        std::string path;
        std::vector<std::string> events;
    };
    for (const Case& c : {Case{"one.wav", {"end", "init"}}, Case{"missing.wav", {"end", "ioError"}}}) {
        SCOPED_TRACE(c.path);
        events.clear();
        auto m = medium(c.path, false);
        m->on(platform::ErrorEvent::IO_ERROR, [this](platform::Event&) { events.push_back("ioError"); });
        m->play(0, 0, [this] { events.push_back("end"); });
        m->init([this] { events.push_back("init"); });
        rt.drainCompletions();
        std::sort(events.begin(), events.end());
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(m->isReady, c.path == "one.wav");
    }
}

} // namespace
