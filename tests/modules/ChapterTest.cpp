#include "ModuleTestSupport.h"

#include "engine/Engine.h"
#include "modules/REC_02.h"

#include <map>

namespace {

using modules::REC_02;

const std::vector<std::pair<std::string, double>> kSounds = {
    {"MU", 20000},     {"S_00", 2500},    {"S_01", 1000},   {"S_JEU_R_BI", 1000},
    {"B_BT_RW", 300},  {"B_BT_FW", 300},  {"B_BT_PAUSE", 200}, {"B_GALOP", 500}};

// Points inside the menu's buttons and the story.
constexpr double kY = 35;
constexpr double kBT_G = 625, kPAUSE = 695, kBT_D = 765, kMASC = 50;
constexpr double kStoryX = 400, kStoryY = 300;

class Chapter : public moduletest::ModuleTest<REC_02> {
protected:
    void SetUp() override {
        startModule("REC122_02", kSounds);
        capsule->start();
    }
    const platform::MovieClipPtr& main() const { return capsule->algo->mainTimeline; }
    platform::MovieClipPtr child(const std::string& name) const {
        return platform::as<platform::MovieClip>(main()->getChildByName(name));
    }
    const std::string comment00 = "S_FR_REC122_02_00";
};

TEST_F(Chapter, PlaysFromItsFirstLabelToItsLastAndAsksOnceForTheNextChapter) {
    frames(2);
    EXPECT_TRUE(playing(comment00));
    EXPECT_TRUE(playing("B_REC122_02_MU"));
    EXPECT_EQ(capsule->config()->subtitlesBloc->textField()->text(), "Le poney part au galop.");
    // The mascot stays hidden; BT_PLAY too.
    EXPECT_FALSE(capsule->algo->commonMenu()->MASC->visible());
    EXPECT_FALSE(capsule->algo->commonMenu()->BT_PLAY->mc()->visible());
    ms(8000);
    EXPECT_TRUE(traced("ERREUR son inexistant : S_FR_REC122_02_02"));
    EXPECT_TRUE(traced("fin du module"));
    EXPECT_EQ(requestedModules(), std::vector<int>{3});
    EXPECT_EQ(host->changeRequests[0].get("codeRub").asText(), "REC");
}

TEST_F(Chapter, TheMenuButtonsAskForOneModuleChangeWhateverComesNext) {
    // Next: after its noise, the next chapter; a second press, the other
    // button and the chapter's own end add nothing.
    frames(2);
    clickAt(kBT_D, kY);
    EXPECT_TRUE(playing("B_REC122_02_B_BT_FW"));
    clickAt(kBT_D, kY);
    clickAt(kBT_G, kY);
    capsule->algo->endMODULE();
    ms(1000);
    EXPECT_EQ(requestedModules(), std::vector<int>{3});
    EXPECT_FALSE(playing("B_REC122_02_B_BT_RW"));
}

TEST_F(Chapter, AFailedChangeLetsTheMenuAskAgain) {
    frames(2);
    clickAt(kBT_D, kY);
    ms(1000);
    ASSERT_EQ(requestedModules(), std::vector<int>{3});
    capsule->moduleChangeFailed();
    clickAt(kBT_G, kY);
    ms(1000);
    EXPECT_EQ(requestedModules(), (std::vector<int>{3, 1}));
}

TEST_F(Chapter, PreviousAndNextFollowTheModuleNumber) {
    struct Case {
        std::uint32_t moduleNum;
        bool next;
        int expected;
    };
    // Chapter 1 goes back to the title page; chapter 5 ends the story there.
    for (const Case& c : {Case{2, false, 1}, Case{1, false, 0}, Case{5, true, 0}, Case{4, true, 5}}) {
        auto menu = modules::CommonREC::create(capsule->engine(), capsule->algo->timelineManager());
        capsule->config()->moduleNum = c.moduleNum;
        host->changeRequests.clear();
        c.next ? menu->endMODULE() : menu->goLastModule();
        EXPECT_EQ(requestedModules(), std::vector<int>{c.expected}) << "chapter " << c.moduleNum;
    }
}

TEST_F(Chapter, TheMenuPauseHoldsTheStoryAndItsCommentAndPlayRestoresExactlyThat) {
    frames(2);
    ms(2000);
    const double before = sound(comment00)->position();
    const int frame = child("anim")->currentFrame();
    clickAt(kPAUSE, kY);
    EXPECT_TRUE(traced("sleepMENU"));
    EXPECT_TRUE(capsule->algo->commonMenu()->BT_PLAY->mc()->visible());
    EXPECT_FALSE(playing(comment00));
    EXPECT_DOUBLE_EQ(sound("B_REC122_02_MU")->volume(), 0);
    EXPECT_TRUE(playing("B_REC122_02_B_BT_PAUSE"));
    // A click on the story does not skip the paused comment.
    ms(2000);
    clickAt(kStoryX, kStoryY);
    ms(3000);
    EXPECT_EQ(child("anim")->currentFrame(), frame);
    EXPECT_TRUE(requestedModules().empty());
    EXPECT_EQ(main()->currentLabel(), "_00");

    // BT_PAUSE takes no press while the story is paused (here BT_PLAY is
    // put out of the way for the check): one pause at a time.
    auto play = capsule->algo->commonMenu()->BT_PLAY->mc();
    play->setVisible(false);
    traces.clear();
    clickAt(kPAUSE, kY);
    EXPECT_FALSE(traced("sleepMENU"));
    play->setVisible(true);

    clickAt(kPAUSE, kY); // BT_PLAY
    EXPECT_TRUE(traced("wakeMENU"));
    EXPECT_FALSE(capsule->algo->commonMenu()->BT_PLAY->mc()->visible());
    EXPECT_TRUE(playing(comment00));
    EXPECT_NEAR(sound(comment00)->position(), before, 200);
    EXPECT_GT(sound("B_REC122_02_MU")->volume(), 0);
    ms(8000);
    EXPECT_EQ(requestedModules(), std::vector<int>{3});
}

TEST_F(Chapter, AHostPauseDuringAMenuPauseLeavesTheStoryPausedUntilPlay) {
    frames(2);
    clickAt(kPAUSE, kY);
    const int frame = child("anim")->currentFrame();
    capsule->sleep();
    EXPECT_FALSE(capsule->config()->scene->mouseChildren());
    capsule->wake();
    EXPECT_TRUE(capsule->config()->scene->mouseChildren());
    ms(3000);
    EXPECT_EQ(child("anim")->currentFrame(), frame);
    EXPECT_FALSE(playing(comment00));
    EXPECT_DOUBLE_EQ(sound("B_REC122_02_MU")->volume(), 0);
    clickAt(kPAUSE, kY);
    EXPECT_TRUE(playing(comment00));
    frames(2);
    EXPECT_NE(child("anim")->currentFrame(), frame);
}

// A pause that lands between a label's end and the next label's step (the
// jump is made, the step begins on the next frame) holds that step; the
// wake runs it. Both pauses, and both together.
TEST_F(Chapter, APauseBetweenALabelsEndAndTheNextStepHoldsThatStepUntilTheStoryGoesOn) {
    struct Case {
        const char* name;
        bool menu, host;
    };
    for (const Case& c : {Case{"menu pause", true, false}, Case{"host sleep", false, true}, Case{"both", true, true}}) {
        SCOPED_TRACE(c.name);
        capsule->algo->destroy();
        capsule->algo = modules::StoryFrame::create<modules::rec_02::CapsuleAlgo>(capsule->engine());
        frames(2);
        ms(2000);
        ASSERT_TRUE(playing(comment00));
        traces.clear();
        clickAt(kStoryX, kStoryY); // skips comment 00: the story jumps to WAIT_DEPART
        ASSERT_FALSE(playing(comment00));
        if (c.menu) clickAt(kPAUSE, kY);
        if (c.host) capsule->sleep();
        ms(3000);
        EXPECT_FALSE(traced("WAIT detect")) << "the next step ran during the pause";
        EXPECT_EQ(main()->currentLabel(), "WAIT_DEPART");
        if (c.host) capsule->wake();
        EXPECT_EQ(traced("WAIT detect"), !c.menu) << "the host's wake runs it unless the menu's pause holds the story";
        if (c.menu) clickAt(kPAUSE, kY); // BT_PLAY
        EXPECT_TRUE(traced("WAIT detect"));
        ms(8000);
        EXPECT_EQ(requestedModules().size(), 1u);
        host->changeRequests.clear();
    }
}

TEST_F(Chapter, AHostPauseLeavesClipsThatStoodStillWhereTheyStood) {
    frames(6);
    auto menu = capsule->algo->commonMenu();
    auto roue = child("roue");
    auto drapeau = child("drapeau");
    ASSERT_TRUE(roue->isPlaying());
    ASSERT_FALSE(drapeau->isPlaying());
    capsule->sleep();
    EXPECT_FALSE(roue->isPlaying());
    EXPECT_FALSE(playing(comment00));
    EXPECT_TRUE(playing("B_REC122_02_MU"));
    capsule->wake();
    EXPECT_TRUE(roue->isPlaying());
    EXPECT_TRUE(playing(comment00));
    for (const auto& still : {drapeau, menu->MASC, menu->BT_G, menu->BT_D, menu->BT_PAUSE->mc(), menu->sousMENU})
        EXPECT_FALSE(still->isPlaying()) << still->name();
    EXPECT_EQ(drapeau->currentFrame(), 3);
}

TEST_F(Chapter, TheMascotSpeaksItsCommentAndTakesOnePressAtATime) {
    auto menu = capsule->algo->commonMenu();
    int ends = 0;
    menu->setfunctionClicMASCend([&] { ++ends; });
    frames(2);
    menu->activeMASC();
    EXPECT_TRUE(menu->MASC->visible());
    clickAt(kMASC, kY);
    EXPECT_TRUE(playing("S_FR_REC122_02_JEU_R_BI"));
    EXPECT_EQ(menu->MASC->currentFrame(), 2);
    clickAt(kMASC, kY);
    ms(1500);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(menu->MASC->currentFrame(), 1);
    EXPECT_TRUE(menu->MASC->enabled());
    menu->desactiveMASC();
    EXPECT_FALSE(menu->MASC->visible());
}

// The menu's pause silences the music until play, whatever comments run
// meanwhile: the mascot's lowers it to no 0.2 and restores it to no 1.
TEST_F(Chapter, AMascotCommentDuringTheMenuPauseLeavesTheMusicSilentUntilPlay) {
    auto menu = capsule->algo->commonMenu();
    const std::string music = "B_REC122_02_MU";
    ms(8000); // the story's comments are over
    menu->activeMASC();
    clickAt(kPAUSE, kY);
    ASSERT_DOUBLE_EQ(sound(music)->volume(), 0);
    clickAt(kMASC, kY);
    ASSERT_TRUE(playing("S_FR_REC122_02_JEU_R_BI"));
    EXPECT_DOUBLE_EQ(sound(music)->volume(), 0) << "under the mascot's comment";
    ms(1500);
    ASSERT_FALSE(playing("S_FR_REC122_02_JEU_R_BI"));
    EXPECT_DOUBLE_EQ(sound(music)->volume(), 0) << "after it";
    clickAt(kPAUSE, kY); // BT_PLAY
    EXPECT_DOUBLE_EQ(sound(music)->volume(), 1);
}

TEST_F(Chapter, DestroyStopsTheCommentWithoutItsEndAction) {
    frames(2);
    ASSERT_TRUE(playing(comment00));
    capsule->destroy();
    EXPECT_EQ(capsule->algo, nullptr);
    ms(8000);
    EXPECT_TRUE(requestedModules().empty());
    EXPECT_FALSE(traced("fin du module"));
}

// A chapter logic that starts a looping noise of its own at its first label.
class GallopAlgo : public modules::ChapterAlgo {
public:
    explicit GallopAlgo(std::shared_ptr<engine::Engine> e) : ChapterAlgo(std::move(e)) {
        addHook("label_00", [this] { playFlaggedNoise("B_GALOP", 99); });
    }
};

TEST_F(Chapter, FlaggedNoisesStopForBothPausesAndStartAgainOnlyWhenTheStoryGoesOn) {
    capsule->algo->destroy();
    auto gallop = modules::ChapterAlgo::create<GallopAlgo>(capsule->engine());
    frames(2);
    const std::string id = "B_REC122_02_B_GALOP";
    ASSERT_TRUE(playing(id));
    frames(2);
    const double position = sound(id)->position();
    ASSERT_GT(position, 0);
    gallop->wake(); // no pause before either: nothing restarts
    gallop->wakeMENU();
    EXPECT_EQ(sound(id)->position(), position);
    gallop->sleep();
    EXPECT_FALSE(playing(id));
    gallop->wake();
    EXPECT_TRUE(playing(id));
    gallop->sleepMENU();
    gallop->sleep();
    gallop->wake();
    EXPECT_FALSE(playing(id)); // still paused by the menu
    gallop->wakeMENU();
    EXPECT_TRUE(playing(id));
    gallop->destroy();
}

} // namespace
