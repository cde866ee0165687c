/*
 * Plays comments through the engine and follows what comes with them: the subtitle, the click
 * catcher, the lowered music, the mascot's talk signals and the end action. The tests move the
 * runtime's clock themselves with advanceTo and advanceBy, then look at the state left behind. End
 * actions append names to a shared list, which shows both whether and in what order they ran.
 * Comment 00 lasts about 3000 ms, which is why many checks sit at 3100 ms. A last test measures
 * the mixed sound itself instead of the volume settings.
 */
#include "engine/SoundTestSupport.h"

#include "engine/typeargument/CommentObject.h"
#include "platform/core/events/InputEvents.h"
#include "tools/GlobalesFunctions.h"

#include <cmath>

using engine::CommentObject;
using platform::Record;
using platform::Value;
using soundtest::SoundModule;

namespace {

// Starts the engine for each test and offers short ways to play a comment and to look for the
// catcher.
class Comments : public SoundModule {
protected:
    // Names of the end actions that ran, in the order they ran.
    std::vector<std::string> events;

    void SetUp() override { start(); }

    // Without a name no callback is set, so the ending of such a comment leaves no trace in
    // `events`. The callback captures the fixture, not the request.
    CommentObject comment(const std::string& code, const std::string& name = "") {
        CommentObject request;
        request.code = code;
        if (!name.empty()) request.callback = [this, name] { events.push_back(name); };
        return request;
    }
    // The request is a local that is gone once this returns, while its end action may run seconds
    // later; the engine cannot lean on the caller's object.
    engine::MediaSonPtr play(const std::string& code, const std::string& name = "") {
        auto request = comment(code, name);
        return engine().playComment(request);
    }
    void playMusic() {
        Record music{{"code", "MU"}};
        engine().playMusic(music);
    }
    // The click catcher: the topmost child of the application object, when it is one.
    bool catcherShown() {
        // Whatever lies on top of the application object, other than the scene, counts as the
        // catcher. A test that adds its own clip directly to `app` would make this answer true, so
        // the button below goes into a layer instead.
        auto top = app->numChildren() ? app->getChildAt(app->numChildren() - 1) : nullptr;
        return top && top != config().scene;
    }
};

TEST_F(Comments, AComment_StartsWithItsCatcherAndLoweredMusicAndEndsWithItsActionLast) {
    playMusic();
    auto request = comment("00");
    // Proves that the callback ran; without it, expectations inside a callback that never came
    // would pass unnoticed.
    bool checkedAtEnd = false;
    request.callback = [&] {
        // Everything else is done by the time the end action runs.
        EXPECT_EQ(subtitle(), "");
        EXPECT_EQ(musicVolume(), 1);
        EXPECT_FALSE(catcherShown());
        EXPECT_FALSE(sound("S_FR_REC122_01_00")->isPlaying());
        checkedAtEnd = true;
    };
    const double t0 = rt.now();
    auto played = engine().playComment(request);
    // playComment writes the full id it built from the short code back into the request.
    EXPECT_EQ(request.id, "S_FR_REC122_01_00");
    ASSERT_EQ(played, sound("S_FR_REC122_01_00"));
    EXPECT_TRUE(played->isPlaying());
    EXPECT_EQ(subtitle(), "Il était une fois§un petit cheval.");
    EXPECT_EQ(musicVolume(), 0.2);
    EXPECT_TRUE(catcherShown());
    EXPECT_TRUE(traces.contains("playComment 00"));

    advanceTo(t0 + 3100);
    EXPECT_TRUE(checkedAtEnd);
    EXPECT_TRUE(traces.contains("finComment 00"));
    EXPECT_EQ(app->talks + app->talkEnds, 0); // not a mascot comment
}

// The missing sound is noticed before the current comment is touched. Its callback runs inside the
// call, hence "missing" comes ahead of "first" in the list.
TEST_F(Comments, AMissingSoundCallsBackAtOnceAndLeavesThePlayingCommentAlone) {
    playMusic();
    play("00", "first");
    EXPECT_EQ(play("NOPE", "missing"), nullptr);
    EXPECT_EQ(events, std::vector<std::string>{"missing"});
    EXPECT_TRUE(traces.contains("ERREUR son inexistant : S_FR_REC122_01_NOPE"));
    EXPECT_TRUE(sound("S_FR_REC122_01_00")->isPlaying());
    EXPECT_TRUE(catcherShown());
    EXPECT_EQ(musicVolume(), 0.2);
    advanceBy(3100);
    EXPECT_EQ(events, (std::vector<std::string>{"missing", "first"}));
}

TEST_F(Comments, ANewCommentEndsThePreviousOneSilently) {
    play("00", "first");
    advanceBy(500);
    play("01", "second");
    EXPECT_FALSE(sound("S_FR_REC122_01_00")->isPlaying());
    // Comment 01 has no subtitle defined, so a placeholder naming it is shown.
    EXPECT_EQ(subtitle(), "Sous-titre REC122_01_01 non défini");
    // The first comment would have ended by itself within this span; its name staying out of
    // `events` shows that its end action was dropped.
    advanceBy(3100);
    EXPECT_EQ(events, std::vector<std::string>{"second"});
    EXPECT_FALSE(catcherShown());
}

// Click times must rise, since the clock is moved forward from one to the next. When no click
// skips, skippedAt is -1.
struct ClickCase {
    std::vector<double> clicksAfterStart; // ms after the comment's start
    bool skipped;
    double skippedAt;                     // the click that skipped it
};

class ClickToSkip : public Comments, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ClickToSkip, AClickSkipsOnlyLaterThan1600MsAfterTheStart) {
    playMusic();
    const double t0 = rt.now();
    play("00", "end");
    // Stays at -1 until a click is followed by the end action, so it keeps the time of the first
    // click that worked.
    double skippedAt = -1;
    for (double at : GetParam().clicksAfterStart) {
        advanceTo(t0 + at);
        click();
        if (skippedAt < 0 && !events.empty()) skippedAt = at;
    }
    EXPECT_EQ(!events.empty(), GetParam().skipped);
    // Exactly one entry: a skip must not run the end action twice. The click times used all lie
    // below 3000 ms, so a natural end cannot pass for a skip.
    EXPECT_EQ(events.size(), GetParam().skipped ? 1u : 0u);
    if (GetParam().skipped) {
        EXPECT_EQ(skippedAt, GetParam().skippedAt);
        EXPECT_FALSE(catcherShown());
        EXPECT_EQ(subtitle(), "");
        EXPECT_EQ(musicVolume(), 1);
        EXPECT_FALSE(sound("S_FR_REC122_01_00")->isPlaying());
    } else {
        EXPECT_NE(subtitle(), "");
    }
}

// The limit is strict: 1600 ms is refused and 1601 ms accepted. In the last case four early clicks
// neither add up nor push the limit back.
INSTANTIATE_TEST_SUITE_P(Clock, ClickToSkip,
                         ::testing::Values(ClickCase{{1000}, false, -1}, ClickCase{{1600}, false, -1},
                                           ClickCase{{1601}, true, 1601},
                                           // refused clicks are not remembered
                                           ClickCase{{500, 1000, 1599, 1600, 1601}, true, 1601}));

TEST_F(Comments, TheClickClockIsSharedByTheNextCommentAndEveryEngine) {
    const double t0 = rt.now();
    play("00", "first");
    advanceTo(t0 + 1601);
    click(); // accepted: next skip later than t0 + 3201
    ASSERT_EQ(events, std::vector<std::string>{"first"});
    play("01", "second"); // its start sets the clock to t0 + 3201 as well
    // Exactly 1600 ms after the accepted click, so still refused; one millisecond later the wait
    // is 1601 ms and the second comment ends.
    advanceTo(t0 + 3201);
    click();
    EXPECT_EQ(events.size(), 1u);
    advanceTo(t0 + 3202);
    click();
    EXPECT_EQ(events, (std::vector<std::string>{"first", "second"}));
}

TEST_F(Comments, NOZAP_NOBLOCK_HasNoCatcherAndClicksReachTheClipsBeneath) {
    auto button = tools::GlobalesFunctions::createRectangle({});
    button->setVisible(true);
    // In the content layer the button lies beneath a catcher placed on top of the application
    // object, so a catcher would take its clicks.
    config().layers.at("content")->addChild(button);
    int buttonClicks = 0;
    button->on(platform::MouseEvent::CLICK, [&](platform::Event&) { ++buttonClicks; });

    auto request = comment("00", "end");
    request.zapBlock = CommentObject::NOZAP_NOBLOCK;
    const double t0 = rt.now();
    engine().playComment(request);
    EXPECT_FALSE(catcherShown());
    // Past the 1600 ms limit, where a click would have ended a skippable comment. Here it goes to
    // the button and the comment plays on to its end.
    advanceTo(t0 + 2000);
    click();
    EXPECT_EQ(buttonClicks, 1);
    EXPECT_TRUE(events.empty());
    advanceTo(t0 + 3100);
    EXPECT_EQ(events, std::vector<std::string>{"end"});

    // A skippable one covers the button while it plays.
    play("01");
    click();
    EXPECT_EQ(buttonClicks, 1);
}

// The data file says which comments leave the page free (the resource's
// `zapBlock`); a request that gives its own decides.
TEST_F(Comments, TheDataFileSaysWhichCommentsLeaveThePageFreeUnlessTheRequestSays) {
    auto resources = soundtest::defaultResources();
    for (auto& r : resources)
        if (r.id == "S_FR_REC122_01_01") r.attributes = R"(zapBlock="NOZAP_NOBLOCK")";
    // SetUp has already started an engine with the default resources, so its application object
    // leaves the stage before a second start with the edited ones.
    rt.stage()->removeChild(app);
    start(resources);
    play("01");
    EXPECT_FALSE(catcherShown());
    play("00");
    EXPECT_TRUE(catcherShown());
    auto request = comment("01");
    // The request's own value outranks the resource's: comment 01, free of a catcher above, now
    // gets one.
    request.zapBlock = "";
    engine().playComment(request);
    EXPECT_TRUE(catcherShown());
}

TEST_F(Comments, TheCatcherGoesToLevelCZAndStaysWhereItWasWhenLevelCZChanges) {
    auto content = config().layers.at("content");
    engine().setLevelCZ(content);
    play("00");
    ASSERT_EQ(content->numChildren(), 1);
    auto catcher = content->getChildAt(0);
    // The level is read when a comment starts. Changing it meanwhile leaves the present catcher in
    // place, and removal must still find it in its old parent.
    engine().setLevelCZ(app);
    EXPECT_EQ(catcher->parent(), content);
    play("01"); // replaces the first: its catcher leaves the content layer
    EXPECT_EQ(content->numChildren(), 0);
    EXPECT_TRUE(catcherShown());
}

class MascotComments : public Comments, public ::testing::WithParamInterface<std::string> {};

// Both counters are running totals, so a missing or doubled talk end shows up in the next pair.
// Every talk start must be matched by one end, however the comment finishes.
TEST_P(MascotComments, TalkAtTheStartAndTalkEndAtTheEndSkipStopOrReplacement) {
    const std::string code = "JEU_R_" + GetParam();
    auto expectTalk = [&](int talks, int ends) {
        EXPECT_EQ(app->talks, talks);
        EXPECT_EQ(app->talkEnds, ends);
    };
    double t0 = rt.now();
    play(code);
    expectTalk(1, 0);
    EXPECT_TRUE(traces.contains("comment MASCOTTE detecté"));
    advanceTo(t0 + 3100); // its end
    expectTalk(1, 1);

    t0 = rt.now();
    play(code);
    advanceTo(t0 + 1700);
    click(); // skipped
    expectTalk(2, 2);

    play(code);
    engine().stopComment();
    expectTalk(3, 3);

    play(code);
    // The mascot's comment gets its talk end from being replaced, while the plain one adds no
    // talk; stopping that plain one must leave the totals at 4 and 4.
    play("00"); // replaced by a plain comment
    expectTalk(4, 4);
    engine().stopComment();
    expectTalk(4, 4);
}

INSTANTIATE_TEST_SUITE_P(Endings, MascotComments, ::testing::Values("BI", "BZ", "ZE", "ZO", "SZ", "ZA"));

// The last part of the id is compared as a whole: XBI ends in BI but is not equal to it.
TEST_F(Comments, OnlyTheLastIdPartMakesAMascotComment) {
    play("XBI");
    engine().stopComment();
    EXPECT_EQ(app->talks + app->talkEnds, 0);
}

TEST_F(Comments, APausedCommentResumesWhereItWasAndASkipStillEndsIt) {
    playMusic();
    const double t0 = rt.now();
    auto s = play("00", "end");
    advanceTo(t0 + 1000);
    engine().pauseComment();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(musicVolume(), 0.2); // still under the comment
    EXPECT_TRUE(catcherShown());
    // Well past the normal end at 3000 ms, to show that paused time does not count as playing
    // time.
    advanceTo(t0 + 5000);
    EXPECT_TRUE(events.empty());
    engine().wakeComment();
    EXPECT_NEAR(s->position(), 1000, 0.5);
    // Paused at 1000 ms, the sound has 2000 ms left after waking: not over at 1990, over at 2100.
    advanceTo(t0 + 5000 + 1990);
    EXPECT_TRUE(events.empty());
    advanceTo(t0 + 5000 + 2100);
    EXPECT_EQ(events, std::vector<std::string>{"end"});

    // Paused, then clicked after 1600 ms: it ends and its action runs.
    const double t1 = rt.now();
    play("01", "skipped");
    engine().pauseComment();
    // The skip limit runs on the clock from the comment's start, not on the sound's position, so
    // the pause does not delay it.
    advanceTo(t1 + 1700);
    click();
    EXPECT_EQ(events.back(), "skipped");
    EXPECT_EQ(musicVolume(), 1);
}

TEST_F(Comments, ACommentStoppedWhilePausedLeavesNoCatcherNoLoweredMusicAndDoesNotWakeAgain) {
    playMusic();
    auto s = play("00", "end");
    advanceBy(1000);
    engine().pauseAllSoundsExceptMusic();
    // Stopping must also drop the comment from what the pause remembered, or the wake below would
    // start it again. A stop runs no end action, so `events` stays empty to the end of the test.
    engine().stopComment();
    EXPECT_FALSE(catcherShown());
    EXPECT_EQ(subtitle(), "");
    EXPECT_EQ(musicVolume(), 1);
    engine().wakeAllSoundsExceptMusic();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FALSE(catcherShown());

    // A comment started while paused plays from its own start, not from the
    // place where the stopped one was paused.
    play("00");
    advanceBy(1000);
    engine().pauseAllSoundsExceptMusic();
    engine().stopAllSounds();
    play("01");
    engine().wakeAllSoundsExceptMusic();
    EXPECT_NEAR(sound("S_FR_REC122_01_01")->position(), 0, 0.5);
    EXPECT_TRUE(events.empty());
}

// Just the sound is cut. The comment remains the current one, with its catcher and lowered music,
// and a click past the limit finishes it normally.
TEST_F(Comments, StopAllCommentsSilencesTheCommentButKeepsItCurrentUntilASkip) {
    playMusic();
    const double t0 = rt.now();
    auto s = play("00", "end");
    engine().stopAllComments();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(catcherShown());
    EXPECT_EQ(musicVolume(), 0.2);
    advanceTo(t0 + 4000);
    EXPECT_TRUE(events.empty()); // silenced: no end comes by itself
    click();
    EXPECT_EQ(events, std::vector<std::string>{"end"});
    EXPECT_EQ(musicVolume(), 1);
}

TEST_F(Comments, MusicRulesUnderComments) {
    playMusic();
    // Off with remembering: comments leave the volume at 0.
    engine().musicBackgroundTurnOff();
    // An ordinary comment would set the music to 0.2 and then back to 1; with the music off,
    // neither change may be heard.
    play("00");
    EXPECT_EQ(musicVolume(), 0);
    engine().stopComment();
    EXPECT_EQ(musicVolume(), 0);
    // Muted without remembering (a menu's pause): comments that start and
    // end meanwhile (a mascot's) leave it silent; turned on again, it comes
    // back at the level of the moment.
    engine().musicBackgroundTurnOn();
    engine().musicBackgroundTurnOff(false);
    play("00");
    EXPECT_EQ(musicVolume(), 0);
    engine().stopComment();
    EXPECT_EQ(musicVolume(), 0);
    play("00");
    // Turned on while comment 00 is running, the music returns at 0.2 and not at 1.
    engine().musicBackgroundTurnOn(false);
    EXPECT_EQ(musicVolume(), 0.2);
    engine().stopComment();
    EXPECT_EQ(musicVolume(), 1);
    // Blocked: never touched.
    engine().musicBackgroundTurnOn();
    // 0.7 is neither the lowered nor the full level, so a change in either direction would show.
    config().MusiqueFond->setVolume(0.7);
    engine().blockMusic = true;
    play("00");
    EXPECT_EQ(musicVolume(), 0.7);
    engine().stopComment();
    EXPECT_EQ(musicVolume(), 0.7);
}

TEST_F(Comments, SubtitlesSwitchedOffHideTheBandAtOnceAndTheCommentGoesOn) {
    play("00", "end");
    engine().setSubtitles(false);
    EXPECT_FALSE(config().subtitlesOn);
    EXPECT_EQ(subtitle(), "");
    EXPECT_TRUE(catcherShown());
    // Hiding the band does not lose the text, which is why it can return in mid-comment.
    engine().setSubtitles(true); // the current subtitle comes back into view
    EXPECT_EQ(subtitle(), "Il était une fois§un petit cheval.");
    engine().setSubtitles(false);
    advanceBy(3100);
    EXPECT_EQ(events, std::vector<std::string>{"end"});
}

TEST_F(Comments, ALoopedCommentRunsItsEndActionOnceAfterTheLastRepetition) {
    auto request = comment("00", "end");
    // One loop means one repetition after the first playing: 2 x 3000 = 6000 ms, with a check on
    // each side of that.
    request.loops = 1;
    const double t0 = rt.now();
    engine().playComment(request);
    advanceTo(t0 + 5900);
    EXPECT_TRUE(events.empty());
    advanceTo(t0 + 6100);
    EXPECT_EQ(events, std::vector<std::string>{"end"});
}

TEST_F(Comments, DestroyingTheEngineStopsEverySoundAndRemovesTheCatcher) {
    playMusic();
    play("00", "end");
    // Both sounds are fetched before destroy() so that they can still be examined afterwards.
    auto music = config().MusiqueFond;
    auto s = sound("S_FR_REC122_01_00");
    engine().destroy();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FALSE(catcherShown());
    EXPECT_EQ(platform::AudioEngine::in(rt).mixer().voiceCount(), 0u);
    // Longer than the whole comment, so an end action left pending would have had time to run.
    advanceBy(4000);
    EXPECT_TRUE(events.empty());
}

// ----- The real mix: a comment over the music, captured from the headless sink -----

class CommentOverMusic : public soundtest::SoundModule {
protected:
    // Mean music level over 100 ms windows of a span.
    std::vector<double> musicLevels(double fromMs, double toMs) const {
        std::vector<double> levels;
        // A last piece shorter than 100 ms is not measured: a span of 250 ms gives two levels.
        for (double t = fromMs; t + 100 <= toMs; t += 100) levels.push_back(toneRms(440, t, t + 100));
        return levels;
    }
};

TEST_F(CommentOverMusic, TheMusicDropsTo0_2WhileTheCommentPlaysAndComesBackAfter) {
    start(soundtest::defaultResources(), true);
    platform::Record music{{"code", "MU"}};
    engine().playMusic(music);
    const double tMusic = rt.now();
    advanceTo(tMusic + 1000);
    const double tComment = rt.now();
    engine::CommentObject comment;
    comment.code = "00";
    bool ended = false;
    comment.callback = [&] { ended = true; };
    engine().playComment(comment);
    advanceTo(tComment + 4500);
    ASSERT_TRUE(ended);

    // The music file's tone: 0.5 peak, RMS 0.354 at full volume.
    const double full = 0.5 / std::sqrt(2.0);
    // About 0.0071. Applied to the lowered level of about 0.0707, the same margin amounts to ten
    // percent.
    const double tolerance = 0.02 * full;
    // The spans stay clear of the moments when the volume changes, since a window across one would
    // mix two levels.
    for (double level : musicLevels(tMusic + 100, tComment - 100)) EXPECT_NEAR(level, full, tolerance);
    for (double level : musicLevels(tComment + 100, tComment + 2900)) EXPECT_NEAR(level, 0.2 * full, tolerance);
    for (double level : musicLevels(tComment + 3200, tComment + 4500)) EXPECT_NEAR(level, full, tolerance);

    // And the comment is heard over it, only while it plays.
    const double commentFull = 0.3 / std::sqrt(2.0);
    // The comment's tone is at 1000 Hz and the music's at 440, so each can be measured while both
    // play. A peak of 0.3 gives an RMS of about 0.212.
    EXPECT_NEAR(toneRms(1000, tComment + 100, tComment + 2900), commentFull, 0.02 * commentFull);
    EXPECT_NEAR(toneRms(1000, tComment + 3200, tComment + 4500), 0, 0.01 * commentFull);
}

} // namespace
