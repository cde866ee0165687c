// The chapters' games on the bundled story: the seeded draw of chapter 3,
// the faults mended around the games (a game clip missing from the main
// clip, a piece released while a pause holds the story).
#include "ModuleTestSupport.h"

#include "engine/timelines/ClipAttachments.h"
#include "modules/REC_01.h"
#include "modules/REC_03.h"
#include "modules/REC_04.h"
#include "modules/REC_05.h"

#include <map>

namespace {

namespace fs = std::filesystem;

template <class Capsule>
class Game : public moduletest::ModuleTest<Capsule> {
protected:
    const platform::MovieClipPtr& main() const { return this->capsule->algo->mainTimeline; }
    std::string label() const { return main()->currentLabel(); }
    // Plays until the main clip shows `wanted` (at most a minute of story).
    bool playUntilLabel(const std::string& wanted) {
        for (int i = 0; i < 12 * 60 && label() != wanted; ++i) this->frames(1);
        return label() == wanted;
    }
    // The bundled module with the first `from` of its main movie replaced.
    void startWithMovieChange(const std::string& module, const std::string& from, const std::string& to) {
        this->startBundledModule(module, [&](const fs::path& folder) {
            this->rewrite(folder / ("A_" + module) / ("A_" + module + ".movie"), from, to);
        });
        this->capsule->start();
    }
    // The error traced for a game clip missing at `at`, and the label the story went on to.
    void expectGameLeftOut(const std::string& module, const std::string& clip, const std::string& at,
                           const std::string& goOn) {
        ASSERT_TRUE(playUntilLabel(goOn)) << "the story did not go on to " << goOn << ", it stands at " << label();
        EXPECT_TRUE(this->traced("ERROR " + module + ": the main clip has no clip " + clip + " at label " + at));
    }
};

using Chapter1 = Game<modules::REC_01>;
using Chapter3 = Game<modules::REC_03>;
using Chapter4 = Game<modules::REC_04>;
using Chapter5 = Game<modules::REC_05>;

TEST(FindTheSack, SixHundredSeededStartsShareTheWinAmongSacks5To10) {
    std::map<std::string, int> wins;
    platform::Session session;
    for (std::uint64_t seed = 1; seed <= 600; ++seed) {
        session.seedRandom(seed);
        ++wins[modules::rec_03::CapsuleAlgo::drawWinningSack(session.randomSource())];
    }
    ASSERT_EQ(wins.size(), 6u);
    for (const char* sack : {"05", "06", "07", "08", "09", "10"}) {
        EXPECT_GE(wins[sack], 70) << sack;
        EXPECT_LE(wins[sack], 130) << sack;
    }
    // A seed repeats its draw.
    session.seedRandom(42);
    const auto first = modules::rec_03::CapsuleAlgo::drawWinningSack(session.randomSource());
    session.seedRandom(42);
    EXPECT_EQ(modules::rec_03::CapsuleAlgo::drawWinningSack(session.randomSource()), first);
}

// ----- A game clip missing from the main clip -----

TEST_F(Chapter1, WithoutAPieceTheErrorNamesItAndTheStoryGoesOnAfterTheGame) {
    startWithMovieChange("REC122_01", R"(name="PIECE_03")", R"(name="PIECE_3")");
    expectGameLeftOut("REC122_01", "PIECE_03", "ATTENTE_01", "_27");
}

TEST_F(Chapter3, WithoutASackTheErrorNamesItAndTheStoryGoesOnAt19) {
    startWithMovieChange("REC122_03", R"(name="SAC_07")", R"(name="SAC_7")");
    expectGameLeftOut("REC122_03", "SAC_07", "ATTENTE", "_19");
}

TEST_F(Chapter4, WithoutAJarTheErrorNamesItAndTheDepartureFollows) {
    startWithMovieChange("REC122_04", R"(name="JARRE_05")", R"(name="JARRE_5")");
    expectGameLeftOut("REC122_04", "JARRE_05", "ATTENTE", "WAIT_DEPART");
}

TEST_F(Chapter4, WithoutTheDepartureTheErrorNamesItAndTheStoryGoesOn) {
    startWithMovieChange("REC122_04", R"(name="DEPART")", R"(name="PARTI")");
    ASSERT_TRUE(playUntilLabel("ATTENTE"));
    // Nine jars count as pressed: the tenth ends the game.
    capsule->algo->gNbJarreDone = 9;
    auto jar = main()->getChildByName("JARRE_10");
    ASSERT_TRUE(jar);
    const auto at = jar->localToGlobal({0, -35});
    clickAt(at.x, at.y);
    expectGameLeftOut("REC122_04", "DEPART", "WAIT_DEPART", "_02");
}

// "_22" ends with its anim, not its comment (some 2 s): a short anim moves
// the story on while the comment speaks, a long one after it has ended.
TEST_F(Chapter5, TheStepAt22EndsWithItsAnimWhetherShorterOrLongerThanItsComment) {
    struct Case {
        int animFrames;
        bool commentStillSpeaks;
    };
    for (const Case c : {Case{6, true}, Case{72, false}}) {
        SCOPED_TRACE(c.animFrames);
        if (capsule) capsule->destroy();
        startBundledModule("REC122_05", [&](const fs::path& folder) {
            const fs::path movie = folder / "A_REC122_05" / "A_REC122_05.movie";
            const std::string n = std::to_string(c.animFrames);
            rewrite(movie, "<library>",
                    "<library><clip id=\"TEST_ANIM\" frames=\"" + n + "\"><place symbol=\"CLOUD\"/><stop frame=\"" + n +
                        "\"/></clip>");
            rewrite(movie, R"(name="anim" symbol="C5_ANIM_09")", R"(name="anim" symbol="TEST_ANIM")");
        });
        capsule->start();
        ASSERT_TRUE(playUntilLabel("_22"));
        int ticks = 0;
        bool spokeJustBefore = false;
        for (; ticks < 200 && label() == "_22"; ++ticks) {
            spokeJustBefore = playing("S_FR_REC122_05_22");
            frames(1);
        }
        EXPECT_EQ(label(), "_23");
        EXPECT_GE(ticks, c.animFrames - 1);
        EXPECT_LE(ticks, c.animFrames + 3);
        EXPECT_EQ(spokeJustBefore, c.commentStillSpeaks);
    }
}

TEST_F(Chapter5, WithoutTheAnimAt22TheErrorNamesItAndTheCommentsEndMovesOn) {
    startWithMovieChange("REC122_05", R"(<place name="anim" symbol="C5_ANIM_09")", R"(<place name="other" symbol="C5_ANIM_09")");
    expectGameLeftOut("REC122_05", "anim", "_22", "_23");
}

// ----- The find-the-sack game -----

TEST_F(Chapter3, AWrongSackWobblesComesBackAtRestAndThenReactsOnClick) {
    rt.session().seedRandom(3); // the winner is sack 08
    startBundledModule("REC122_03");
    capsule->start();
    ASSERT_TRUE(playUntilLabel("ATTENTE"));
    frames(2);
    ASSERT_EQ(capsule->algo->gSacGagnant, "08");
    auto sack = platform::as<platform::MovieClip>(main()->getChildByName("SAC_06"));
    const auto at = sack->localToGlobal({0, -45});
    auto& stage = *rt.stage();
    stage.pointerMove(at.x, at.y);
    stage.pointerPress(at.x, at.y); // armed on press
    EXPECT_EQ(sack->currentLabel(), "E3");
    EXPECT_EQ(capsule->algo->gListeSacClic.size(), 1u);
    stage.pointerRelease(at.x, at.y);
    stage.pointerMove(at.x, at.y + 100); // off the sack, onto the floor
    ms(2000);
    EXPECT_EQ(sack->currentLabel(), "E1");
    EXPECT_TRUE(capsule->algo->gListeSacClic.empty());
    // Now a press alone does nothing; the release over it is the click.
    traces.clear();
    stage.pointerMove(at.x, at.y);
    stage.pointerPress(at.x, at.y);
    EXPECT_FALSE(traced("playNoise B_SAC_CLIC"));
    stage.pointerRelease(at.x, at.y);
    EXPECT_TRUE(traced("playNoise B_SAC_CLIC"));
    EXPECT_EQ(label(), "ATTENTE");
}

// A touch on a sack already opened reaches the background: its answer must
// fit what the child sees (an open sack), not deny that it is a sack.
TEST_F(Chapter3, ATouchOnAnOpenedSackAnswersWithACommentThatFitsIt) {
    rt.session().seedRandom(3);
    startBundledModule("REC122_03");
    capsule->start();
    ASSERT_TRUE(playUntilLabel("ATTENTE"));
    frames(2);
    auto sack = platform::as<platform::MovieClip>(main()->getChildByName("SAC_01"));
    const auto at = sack->localToGlobal({0, -45});
    clickAt(at.x, at.y);
    ASSERT_TRUE(playing("S_FR_REC122_03_JEU_01"));
    ms(6000);
    ASSERT_FALSE(playing("S_FR_REC122_03_JEU_01"));
    clickAt(at.x, at.y);
    ASSERT_TRUE(playing("S_FR_REC122_03_JEU_NO")) << "the opened sack takes no press: the background answers";
    const std::string said = capsule->config()->subtitlesBloc->textField()->text();
    EXPECT_EQ(said.find("pas un sac"), std::string::npos) << said;
    EXPECT_NE(said.find("sacs"), std::string::npos) << said;
}

// ----- Chapter 5's noises -----

TEST_F(Chapter5, ThePausesStopTheFlaggedNoisesAndTheWakesStartThemAgainFromTheirStart) {
    startBundledModule("REC122_05");
    capsule->start();
    const std::string broom = "B_REC122_05_B_BALAI", steps = "B_REC122_05_B_PAS";
    struct Step {
        const char* label;
        bool broom, steps;
    };
    // "_11" plays the broom once; a wake plays it looping all the same.
    for (const Step& s : {Step{"_01", true, true}, Step{"_02", false, true}, Step{"_04", false, false},
                          Step{"_11", true, false}, Step{"_12", false, false}}) {
        SCOPED_TRACE(s.label);
        ASSERT_TRUE(playUntilLabel(s.label));
        frames(2);
        EXPECT_EQ(capsule->algo->gBalaiEnCOurs(), s.broom);
        EXPECT_EQ(capsule->algo->gPasEnCOurs(), s.steps);
        ms(500);
        capsule->sleep();
        EXPECT_FALSE(playing(broom) || playing(steps));
        capsule->wake();
        EXPECT_EQ(playing(broom), s.broom);
        EXPECT_EQ(playing(steps), s.steps);
        if (s.broom) {
            EXPECT_LT(sound(broom)->position(), 200);
        }
    }
}

// ----- A piece released while a pause holds the story -----

TEST_F(Chapter1, APieceReleasedDuringAPauseGoesHomeAndIsJudgedAtTheWake) {
    struct Case {
        const char* pause;
        double dropX, dropY;
        const char* after;
    };
    // Over the sack and beside it; the host's pause and the menu's.
    for (const Case& c : {Case{"host", 660, 420, "JEU_PIECE_A"}, Case{"menu", 790, 300, "JEU_NO"}}) {
        SCOPED_TRACE(c.pause);
        if (capsule) capsule->destroy();
        startBundledModule("REC122_01");
        capsule->start();
        ASSERT_TRUE(playUntilLabel("ATTENTE_01"));
        frames(2);
        auto piece = main()->getChildByName("PIECE_05");
        const double homeX = piece->x(), homeY = piece->y();
        const auto grip = piece->localToGlobal({0, 0});
        auto& stage = *rt.stage();
        stage.pointerMove(grip.x, grip.y);
        stage.pointerPress(grip.x, grip.y);
        for (int i = 0; i < 3; ++i) {
            stage.pointerMove(c.dropX, c.dropY);
            frames(1);
        }
        const bool byHost = std::string(c.pause) == "host";
        byHost ? capsule->sleep() : capsule->algo->sleepMENU();
        traces.clear();
        stage.pointerRelease(c.dropX, c.dropY);
        frames(3);
        // Home, unjudged, and the story still waits.
        EXPECT_DOUBLE_EQ(piece->x(), homeX);
        EXPECT_DOUBLE_EQ(piece->y(), homeY);
        EXPECT_TRUE(piece->visible());
        EXPECT_FALSE(traced("playNoise B_OK") || traced("playNoise B_BACK"));
        EXPECT_EQ(label(), "ATTENTE_01");
        byHost ? capsule->wake() : capsule->algo->wakeMENU();
        frames(2);
        EXPECT_EQ(label(), c.after);
        EXPECT_EQ(piece->visible(), std::string(c.after) == "JEU_NO");
    }
}

} // namespace
