/*
 * Plays noises, overdubbed clones, background music and comments through a started engine, then
 * checks the returned sound, the media store, the settings and the traces. Tests move time on with
 * advanceBy() or advanceTo() and compare positions and ends against the known lengths of the sound
 * files. Callbacks append names to a shared `events` list, so one comparison shows which sounds
 * ended, in what order and how often. Music is followed through two separate things, the `musicOn`
 * setting and the volume heard, because several operations change one without the other.
 */
#include "engine/SoundTestSupport.h"

#include "engine/typeargument/CommentObject.h"
#include "engine/typeargument/NoiseObject.h"

#include <cmath>

using engine::NoiseObject;
using platform::Record;
using platform::Value;
using soundtest::SoundModule;

namespace {

// Fixture for tests that need an engine without a host object of its own choosing. SetUp() has
// already started it, so a test needing a particular host derives from SoundModule directly and
// calls start() itself.
class Noises : public SoundModule {
protected:
    std::vector<std::string> events;

    // The mix is captured, so a test can measure what is heard.
    void SetUp() override { start(soundtest::defaultResources(), true); }

    // Builds a request without playing it, so that a test can read what the engine writes back
    // into it, such as the id. With an empty name no callback is set, and the sound then leaves no
    // entry in `events`.
    NoiseObject noise(const std::string& code, const std::string& name = "", int loops = 0) {
        NoiseObject request;
        request.code = code;
        request.loops = loops;
        if (!name.empty()) request.callback = [this, name] { events.push_back(name); };
        return request;
    }
    // The request is local here: a test that needs the id filled in by playNoise() has to build
    // its own with noise().
    engine::MediaSonPtr play(const std::string& code, const std::string& name = "", int loops = 0) {
        auto request = noise(code, name, loops);
        return engine().playNoise(request);
    }
    // Goes through playSound() with a complete id, since the prefix that playNoise() puts before a
    // code has to be added by hand here. The callback is a platform function taking a list and
    // returning a value, unlike the plain one of a NoiseObject.
    engine::MediaSonPtr overdub(const std::string& code, const std::string& name) {
        Record request{{"id", config().noiseName() + code}, {"overdub", true}};
        request.set("callback", platform::Function([this, name](const platform::List&) {
                        events.push_back(name);
                        return Value();
                    }));
        return engine().playSound(request);
    }
    void playMusic(const std::string& code = "MU") {
        Record music{{"code", code}};
        engine().playMusic(music);
    }
    // Counts the stored media and any live overdub clones. Tests use it both to see a clone leave
    // and to work out the number at the end of a clone's id.
    size_t storeSize() { return config().mediasManager->medias().size(); }
};

TEST_F(Noises, AMissingNoiseCallsBackAtOnce) {
    auto request = noise("B_BT_FW", "next chapter");
    // No time is advanced before the checks, so the callback has to run inside this call. A caller
    // waiting for the noise to end would otherwise wait for ever.
    EXPECT_EQ(engine().playNoise(request), nullptr);
    EXPECT_EQ(request.id, "B_REC122_01_B_BT_FW");
    EXPECT_EQ(events, std::vector<std::string>{"next chapter"});
    EXPECT_TRUE(traces.contains("ERREUR son inexistant : B_REC122_01_B_BT_FW"));
}

TEST_F(Noises, ANoisePlayedAgainRestartsAndOnlyTheSecondCallbackRuns) {
    auto s = play("B_PAS", "first");
    advanceBy(200);
    // The second play returns the same stored sound, rewound to 0 after 200 ms. The first callback
    // is replaced and not called, neither at the restart nor at the end.
    EXPECT_EQ(play("B_PAS", "second"), s);
    EXPECT_NEAR(s->position(), 0, 0.5);
    // The noise lasts 400 ms, so 450 ms after the restart it has ended once.
    advanceBy(450);
    EXPECT_EQ(events, std::vector<std::string>{"second"});
    // A noise has no subtitle and no catcher, and leaves the music alone.
    EXPECT_EQ(subtitle(), "");
}

// Each clone lasts 400 ms. Taking the start of a as 0, b starts at 100 and c at 420; a ends at
// 400, b at 500 and c at 820. The checks at 420, 520 and 920 therefore each see exactly one more
// end.
TEST_F(Noises, OverdubClonesSoundTogetherWithIdsOfTheirOwnAndLeaveTheStoreAtTheirEnd) {
    const size_t before = storeSize();
    const std::string base = "B_REC122_01_B_PAS";
    auto a = overdub("B_PAS", "a");
    EXPECT_EQ(a->id, base + std::to_string(before));
    advanceBy(100);
    auto b = overdub("B_PAS", "b");
    EXPECT_EQ(b->id, base + std::to_string(before + 1));
    EXPECT_FALSE(sound(base)->isPlaying()); // the stored sound is not touched
    EXPECT_EQ(platform::AudioEngine::in(rt).mixer().voiceCount(), 2u);

    advanceBy(320); // a ends, b plays on
    EXPECT_EQ(events, std::vector<std::string>{"a"});
    EXPECT_EQ(storeSize(), before + 1);
    // The store's count names the next clone as b is named: that number is
    // taken while b lives, so the next one free is used.
    auto c = overdub("B_PAS", "c");
    EXPECT_NE(c->id, b->id);
    // With 10 sounds stored at first, a gets the suffix 10 and b gets 11. Once a has left, the
    // count is 11 again, which b still holds, so c gets 12. Reusing 11 would make b's end remove c
    // from the store.
    EXPECT_EQ(c->id, base + std::to_string(before + 2));
    advanceBy(100); // b ends: c plays on
    EXPECT_EQ(events, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(c->isPlaying());
    EXPECT_EQ(config().mediasManager->getMedias(c->id), c);
    advanceBy(400);
    EXPECT_EQ(events, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(storeSize(), before);
}

TEST_F(Noises, TheMusicLoopsAndTheHostSettingIsApplied) {
    playMusic();
    auto music = config().MusiqueFond;
    ASSERT_EQ(music, sound("B_REC122_01_MU"));
    // One round of the music lasts 500 ms, so ten full rounds and 120 ms more leave it at position
    // 120.
    advanceBy(10 * 500 + 120);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_NEAR(music->position(), 120, 1);
    EXPECT_TRUE(traces.contains("playMusic id: B_REC122_01_MU code: MU"));

    // The host's setting off: started, then set to 0, the setting remembered.
    // (A lone capsule is its own host: the engine's setting is off as well,
    // and the music is still silenced.)
    config().musicOn = false;
    playMusic();
    EXPECT_EQ(musicVolume(), 0);
    EXPECT_FALSE(config().musicOn);

    // Stopped, it stays kept; playMusic() without request restarts it at full volume.
    engine().stopMusic();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_EQ(config().MusiqueFond, music);
    engine().playMusic();
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(musicVolume(), 1);
}

// Uses SoundModule and not Noises, because the host object has to be given to start() with its
// music already off.
TEST_F(SoundModule, AMusicStartedWhileTheHostsMusicIsOffIsSilentAndTheSettingFollows) {
    auto hostObject = std::make_shared<enginetest::TestApp>();
    hostObject->setConfig(std::make_shared<engine::Config>());
    hostObject->config()->musicOn = false;
    start(soundtest::defaultResources(), false, hostObject);
    ASSERT_TRUE(config().musicOn); // every new engine starts with its music on
    Record music{{"code", "MU"}};
    engine().playMusic(music);
    // The loop count is written into the caller's record, which had none.
    EXPECT_EQ(music.get("loops"), Value(99999));
    EXPECT_TRUE(config().MusiqueFond->isPlaying());
    EXPECT_EQ(musicVolume(), 0);
    // The engine's own setting was true a moment ago: playing the music copies the host's setting
    // over it, besides silencing the sound.
    EXPECT_FALSE(config().musicOn);
}

TEST_F(Noises, PlayMusicWithoutRequestOrMusicIsTraced) {
    engine().playMusic();
    EXPECT_TRUE(traces.contains("ERREUR, MusiqueFond est null"));
}

// One sequence of switches with the setting and volume expected at its end. PrintTo is a friend so
// that GoogleTest finds it by argument lookup and shows the case's name instead of raw bytes.
struct SwitchCase {
    const char* name;
    std::vector<std::pair<char, bool>> steps; // 'n' turn on, 'f' turn off, with remember
    bool underComment;
    bool musicOn;
    double volume;
    friend void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }
};

class MusicSwitches : public Noises, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(MusicSwitches, SetTheVolumeAndTheSettingAsAsked) {
    playMusic();
    // The comment starts after the music and before the switches. It lowers the music to 0.2, and
    // turning the music back on must return to that level, not to 1.
    if (GetParam().underComment) {
        engine::CommentObject c;
        c.code = "00";
        engine().playComment(c);
    }
    for (auto [op, remember] : GetParam().steps) {
        if (op == 'n') engine().musicBackgroundTurnOn(remember);
        else engine().musicBackgroundTurnOff(remember);
    }
    EXPECT_EQ(config().musicOn, GetParam().musicOn);
    EXPECT_EQ(musicVolume(), GetParam().volume);
}

// The volume and the setting part ways when nothing is remembered: a single 'f' with false gives
// volume 0 while `musicOn` stays true. In the last case the setting was remembered as off, so a
// later 'n' with false does not bring the sound back, and both stay off.
INSTANTIATE_TEST_SUITE_P(
    Switches, MusicSwitches,
    ::testing::Values(SwitchCase{"off remembered", {{'f', true}}, false, false, 0},
                      SwitchCase{"off then on remembered", {{'f', true}, {'n', true}}, false, true, 1},
                      SwitchCase{"on under a comment", {{'f', true}, {'n', true}}, true, true, 0.2},
                      SwitchCase{"muted without remembering", {{'f', false}}, false, true, 0},
                      SwitchCase{"muted and back without remembering", {{'f', false}, {'n', false}}, false, true, 1},
                      SwitchCase{"back without remembering under a comment", {{'f', false}, {'n', false}}, true,
                                 true, 0.2},
                      SwitchCase{"twice off, on without remembering", {{'f', true}, {'f', true}, {'n', false}},
                                 false, false, 0}),
    [](const auto& tested) {
        // GoogleTest accepts only letters, digits and underscores in a parameter's name, and each
        // must be unique: "off then on remembered" becomes "off_then_on_remembered".
        std::string n = tested.param.name;
        for (auto& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST_F(Noises, BlockMusicLeavesTheVolumeAloneAndTurnOffDoesNothing) {
    playMusic();
    // While this flag is set, turning off changes neither setting nor volume, but turning on still
    // updates the setting. The two directions are not symmetrical.
    engine().blockMusic = true;
    engine().musicBackgroundTurnOff();
    EXPECT_TRUE(config().musicOn);
    EXPECT_EQ(musicVolume(), 1);
    config().musicOn = false;
    engine().musicBackgroundTurnOn();
    EXPECT_TRUE(config().musicOn);
    EXPECT_EQ(musicVolume(), 1);
}

TEST_F(Noises, ChangeMusicKeepsTheVolumeAndAMissingMusicLeavesTheCurrentOnePlaying) {
    playMusic();
    // Muted without remembering, so the volume is 0 while `musicOn` stays true. The new music must
    // take over that 0 and not start at the volume its setting would suggest.
    engine().musicBackgroundTurnOff(false);
    auto former = config().MusiqueFond;
    Record next{{"code", "MU2"}};
    engine().changeMusic(next);
    EXPECT_EQ(next.get("id"), Value("B_REC122_01_MU2"));
    EXPECT_FALSE(former->isPlaying());
    ASSERT_EQ(config().MusiqueFond, sound("B_REC122_01_MU2"));
    EXPECT_TRUE(config().MusiqueFond->isPlaying());
    EXPECT_EQ(musicVolume(), 0);

    // The replacement has to be found before the current music is stopped, otherwise a wrong code
    // would leave the module silent.
    Record missing{{"code", "NOPE"}};
    engine().changeMusic(missing);
    EXPECT_EQ(config().MusiqueFond, sound("B_REC122_01_MU2"));
    EXPECT_TRUE(config().MusiqueFond->isPlaying());
    EXPECT_TRUE(traces.contains("ERREUR son inexistant : B_REC122_01_NOPE - changeMusic keeps the current music"));
}

TEST_F(Noises, PauseAndWakeEverySoundButTheMusic) {
    playMusic();
    auto ambient = play("B_AMB", "", 99999);
    auto finished = play("B_TOC"); // ends before the pause
    advanceBy(410);
    EXPECT_FALSE(finished->isPlaying());
    auto oneShot = play("B_PAS", "one-shot");
    // The ambient noise has run for 410 + 250 = 660 ms in rounds of 400, hence position 260. The
    // one-shot has 150 ms left of its 400.
    advanceBy(250); // ambient at 260 in its second round, the one-shot at 250
    EXPECT_NEAR(ambient->position(), 260, 1);

    engine().pauseAllSoundsExceptMusic();
    EXPECT_TRUE(engine().pausedAllSoundsExceptMusic());
    EXPECT_FALSE(ambient->isPlaying());
    EXPECT_FALSE(oneShot->isPlaying());
    EXPECT_TRUE(config().MusiqueFond->isPlaying());
    EXPECT_TRUE(traces.contains("media playing .id B_REC122_01_MU"));
    EXPECT_FALSE(traces.contains("media playing .id B_REC122_01_B_TOC"));

    // A long wait shows that paused sounds do not advance; without the pause the one-shot would
    // have ended and called back by now.
    advanceBy(3000);
    engine().wakeAllSoundsExceptMusic();
    EXPECT_FALSE(engine().pausedAllSoundsExceptMusic());
    EXPECT_NEAR(ambient->position(), 0, 0.5);   // a looping noise starts again
    EXPECT_NEAR(oneShot->position(), 250, 0.5); // a one-shot goes on
    EXPECT_TRUE(ambient->isPlaying());
    // Slightly more than the 150 ms the one-shot had left. Its callback has survived the pause and
    // runs once.
    advanceBy(160);
    EXPECT_EQ(events, std::vector<std::string>{"one-shot"});
}

TEST_F(Noises, StopAllNoiseExceptMusicKeepsOnlyTheMusic) {
    playMusic();
    auto ambient = play("B_AMB", "", 99999);
    engine::CommentObject c;
    c.code = "00";
    auto comment = engine().playComment(c);
    // The three stops reach further each time: noises without the music, then the music too, then
    // comments as well. The comment's subtitle goes with the last.
    engine().stopAllNoiseExceptMusic();
    EXPECT_TRUE(config().MusiqueFond->isPlaying());
    EXPECT_FALSE(ambient->isPlaying());
    EXPECT_TRUE(comment->isPlaying());
    engine().stopAllNoise();
    EXPECT_FALSE(config().MusiqueFond->isPlaying());
    EXPECT_TRUE(comment->isPlaying());
    engine().stopAllSounds();
    EXPECT_FALSE(comment->isPlaying());
    EXPECT_EQ(subtitle(), "");
}

TEST_F(Noises, StopNoiseStopsTheStoredNoiseAndLeavesOverdubsPlaying) {
    auto stored = play("B_PAS", "stored");
    auto clone = overdub("B_PAS", "clone");
    // The request carries only a code; stopNoise() completes the id, which names the stored sound
    // and not the clone, whose id has a number added.
    Record request{{"code", "B_PAS"}};
    EXPECT_EQ(engine().stopNoise(request), stored);
    EXPECT_EQ(request.get("id"), Value("B_REC122_01_B_PAS"));
    EXPECT_FALSE(stored->isPlaying());
    EXPECT_TRUE(clone->isPlaying());
    advanceBy(500);
    // The stored noise was stopped, so its callback is dropped; only the clone reaches its end.
    EXPECT_EQ(events, std::vector<std::string>{"clone"});
}

TEST_F(Noises, OverdubClonesStoppedBeforeTheirEndLeaveTheStorePausedOnesStay) {
    const size_t before = storeSize();
    auto stopped = overdub("B_PAS", "stopped");
    Record byId{{"id", stopped->id}};
    engine().stopSound(byId);
    EXPECT_EQ(storeSize(), before);

    auto paused = overdub("B_PAS", "paused");
    engine().pauseAllSoundsExceptMusic();
    engine().stopAllNoiseExceptMusic(); // does not reach a paused clone's release
    // The clone must still be found in the store here, or waking could not resume it and its
    // callback would be lost.
    EXPECT_EQ(config().mediasManager->getMedias(paused->id), paused);
    engine().wakeAllSoundsExceptMusic();
    advanceBy(500);
    EXPECT_EQ(events, std::vector<std::string>{"paused"});
    EXPECT_EQ(storeSize(), before);

    // Several clones are released by one call, which has to remove entries from the store it is
    // going through without skipping any.
    for (int i = 0; i < 5; ++i) overdub("B_PAS", "stopped by all");
    EXPECT_EQ(storeSize(), before + 5);
    engine().stopAllNoise();
    EXPECT_EQ(storeSize(), before);
    advanceBy(500);
    EXPECT_EQ(events, std::vector<std::string>{"paused"}); // a stopped clone calls nothing back
}

TEST_F(Noises, TheGeneralVolumeScalesEverything) {
    // The noise file's tone: 0.4 peak at 660 Hz for 400 ms. Windows of
    // 300 ms hold whole periods and keep clear of its start and end.
    const double full = 0.4 / std::sqrt(2.0);
    const double t1 = rt.now();
    play("B_PAS");
    // Waiting 500 ms lets the 400 ms noise end before the volume changes, so that neither window
    // hears the other noise.
    advanceTo(t1 + 500);
    engine().changeGeneralVolume(0.5);
    const double t2 = rt.now();
    play("B_PAS");
    advanceTo(t2 + 500);
    EXPECT_NEAR(toneRms(660, t1 + 50, t1 + 350), full, 0.02 * full);
    EXPECT_NEAR(toneRms(660, t2 + 50, t2 + 350), 0.5 * full, 0.02 * full);
}

} // namespace
