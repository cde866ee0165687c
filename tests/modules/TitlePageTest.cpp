#include "ModuleTestSupport.h"

#include "modules/REC_00.h"

namespace {

using modules::REC_00;
using modules::rec_00::CapsuleAlgo;

const std::vector<std::pair<std::string, double>> kSounds = {{"MU", 20000}, {"S_00", 2000}, {"B_BT_LIVRE", 300}};

// Each test has a runtime of its own, made after the one before it has gone
// in the same process: each title page says its welcome, since the "said
// once" flag lives in the runtime's session.
class TitlePage : public moduletest::ModuleTest<REC_00> {
protected:
    void SetUp() override {
        ASSERT_FALSE(CapsuleAlgo::commentPlayed(rt)) << "a new runtime starts a new session";
        startModule("REC122_00", kSounds);
        capsule->start();
    }
    const platform::MovieClipPtr& main() const { return capsule->algo->mainTimeline; }
    // Plays until `done`, at most `limitMs`; whether it came.
    bool playUntil(const std::function<bool()>& done, double limitMs = 6000) {
        for (double t = 0; t < limitMs && !done(); t += rt.frameInterval()) frames(1);
        return done();
    }
    // Plays until the main clip reaches `label`.
    void playTo(const std::string& label) {
        ASSERT_TRUE(playUntil([&] { return main()->currentLabel() == label; })) << main()->currentLabel();
    }
    // The welcome said, the page at its wait.
    void toWait() {
        playTo("_00");
        playTo("ATTENTE");
    }
    const std::string welcome = "S_FR_REC122_00_00";
};

TEST_F(TitlePage, SubtitleBandLiesAboveThePage) {
    EXPECT_GT(capsule->getChildIndex(capsule->config()->scene), capsule->getChildIndex(capsule->algo->mainClip->swf));
}

TEST_F(TitlePage, IntroHaltsDuringASleepAndGoesOnAfterTheWake) {
    frames(2);
    EXPECT_EQ(main()->currentLabel(), "ATTENTE_INTRO");
    capsule->sleep();
    auto intro = platform::as<platform::MovieClip>(main()->getChildByName("INTRO"));
    const int introFrame = intro->currentFrame();
    frames(5);
    EXPECT_EQ(intro->currentFrame(), introFrame);
    capsule->wake();
    playTo("_00");
}

TEST_F(TitlePage, WelcomeIsSaidWithItsSubtitleThenThePageWaits) {
    playTo("_00");
    ASSERT_TRUE(playUntil([&] { return playing(welcome); }, 1000));
    EXPECT_EQ(main()->currentLabel(), "_00");
    EXPECT_TRUE(capsule->config()->subtitlesBloc->visible());
    EXPECT_EQ(capsule->config()->subtitlesBloc->textField()->text(), "Bienvenue !");
    EXPECT_TRUE(CapsuleAlgo::commentPlayed(rt));
    playTo("ATTENTE");
    EXPECT_FALSE(playing(welcome));
}

TEST_F(TitlePage, MascotSaysTheWelcomeAgainAndThePageWaitsAgain) {
    toWait();
    auto wempo = platform::as<platform::MovieClip>(main()->getChildByName("WEMPO"));
    ASSERT_TRUE(wempo);
    clickAt(650, 450);
    EXPECT_TRUE(playing(welcome));
    ms(3000);
    EXPECT_EQ(main()->currentLabel(), "ATTENTE");
    EXPECT_FALSE(wempo->isPlaying());
}

TEST_F(TitlePage, BookPlaysItsNoiseThenAsksOnceForChapterOne) {
    toWait();
    clickAt(350, 300);
    EXPECT_TRUE(playing("B_REC122_00_B_BT_LIVRE"));
    clickAt(350, 300); // the book is dead after the first touch
    ms(1000);
    EXPECT_EQ(requestedModules(), std::vector<int>{1});
}

TEST_F(TitlePage, RestartPlaysFromTheFirstLabelWithoutTheWelcome) {
    toWait();
    traces.clear();
    capsule->restart();
    ms(3000);
    EXPECT_EQ(main()->currentLabel(), "ATTENTE");
    EXPECT_FALSE(traced(welcome));
    EXPECT_FALSE(playing(welcome));
    EXPECT_TRUE(playing("B_REC122_00_MU"));
}

} // namespace

namespace {

// A host pause that lands between the intro's end and the step of "_00"
// (the jump is made, the step begins on the next frame) holds that step:
// nothing of "_00" (the welcome) runs until the wake.
TEST_F(TitlePage, ASleepBetweenTheIntrosEndAndTheNextStepHoldsThatStepUntilTheWake) {
    for (int i = 0; i < 200 && main()->currentLabel() != "_00"; ++i) frames(1);
    ASSERT_EQ(main()->currentLabel(), "_00");
    ASSERT_FALSE(traced("function activée au label _00"));
    capsule->sleep();
    ms(3000);
    EXPECT_FALSE(traced("function activée au label _00"));
    capsule->wake();
    EXPECT_TRUE(traced("function activée au label _00"));
}

// A module change that fails leaves the page usable: back at its wait, the
// book armed again.
TEST_F(TitlePage, AFailedChangeBringsThePageBackToItsWaitWithTheBookArmed) {
    ms(15000);
    ASSERT_EQ(main()->currentLabel(), "ATTENTE");
    clickAt(350, 300);
    ms(1000);
    ASSERT_EQ(requestedModules(), std::vector<int>{1});
    clickAt(350, 300);
    ms(1000);
    ASSERT_EQ(requestedModules(), std::vector<int>{1}) << "the book is dead once pressed";
    capsule->moduleChangeFailed();
    frames(2);
    EXPECT_EQ(main()->currentLabel(), "ATTENTE");
    clickAt(350, 300);
    ms(1000);
    EXPECT_EQ(requestedModules(), (std::vector<int>{1, 1}));
}

class BundledTitlePage : public moduletest::ModuleTest<REC_00> {
protected:
    void SetUp() override {
        startBundledModule("REC122_00");
        capsule->start();
    }
    const platform::MovieClipPtr& main() const { return capsule->algo->mainTimeline; }
    const std::string welcome = "S_FR_REC122_00_00";
};

// The welcome says "Touche le grand livre": a touch on the book while it
// plays opens the book (the data file leaves the page free during it).
TEST_F(BundledTitlePage, ATouchOnTheBookWhileTheWelcomeAsksForItOpensTheBook) {
    for (int i = 0; i < 200 && !playing(welcome) && main()->currentLabel() != "ATTENTE"; ++i) frames(1);
    if (!playing(welcome)) clickAt(640, 210); // said once per run: the mascot says it again
    ASSERT_TRUE(playing(welcome));
    ms(500);
    traces.clear();
    clickAt(515, 325);
    EXPECT_FALSE(playing(welcome));
    EXPECT_TRUE(playing("B_REC122_00_B_BT_LIVRE"));
    ms(3000);
    EXPECT_EQ(requestedModules(), std::vector<int>{1});
    EXPECT_NE(main()->currentLabel(), "ATTENTE") << "the stopped welcome moved nothing on";
}

} // namespace
