/*
 * Drives the story sequencer over a clip built in code and checks which label hooks run, when, and
 * on which frame the clip rests. The parameterless label test needs no runtime; the others share a
 * fixture that owns the runtime, the trace capture, the registry of stopped clips and the main
 * clip. Each of those creates a sequencer, asks for a step, runs whole frames and then reads the
 * recorded hook calls, the traces or the clip's position. Label handling is not finished when the
 * request returns, so frames must run before a hook is expected.
 */
#include "support/TestRuntime.h"
#include "TimelineTestSupport.h"
#include "engine/timelines/StoryLogic.h"
#include "engine/timelines/TimelineLinear.h"

using engine::PlayUntilOptions;
using engine::TimelineLinear;
using timelinetest::clipDef;

namespace {

struct LabelCase {
    const char* label;
    const char* prefix;
    const char* commentCode;
    const char* waitChild;
};

// Records hook calls in the order they happen. The hooks capture this, so an instance must stay at
// one address while they can run; the tests hold it through make_shared and never copy it.
class CountingLogic : public engine::StoryLogic {
public:
    std::vector<std::string> calls;
    explicit CountingLogic(std::vector<std::string> hooks) {
        // h is captured by value, because hooks is destroyed when the constructor returns and a
        // reference into it would dangle.
        for (auto& h : hooks) addHook(h, [this, h] { calls.push_back(h); });
    }
    void endMODULE() override { calls.push_back("endMODULE"); }
};

// A story clip built in code: WAIT_KID at 1, ATTENTE at 5, _X at 10, END at
// 15, with the child KID (10 frames) over every frame.
class SequencerFixture : public ::testing::Test {
protected:
    // Declared first, so it is destroyed last, after the clips and the registry that are used with
    // it.
    TestRuntime rt{{FIXTURES_DIR, 800, 600, 24}};
    platform::TraceCapture traces;
    engine::TimelineManagerPtr manager = std::make_shared<engine::TimelineManager>();
    platform::MovieClipPtr main;
    platform::MovieClipPtr kid;

    void SetUp() override {
        auto def = std::make_shared<platform::TimelineDef>(
            *clipDef(20, {{"WAIT_KID", 1}, {"ATTENTE", 5}, {"_X", 10}, {"END", 15}}));
        auto kidDef = clipDef(10);
        // KID must outlast any jump between labels, so it covers frames 1 to 20. EARLY covers only
        // frames 1 to 4, so a jump to _X at 10 takes it off the main clip.
        def->placements.push_back({"KID", 1, 1, 20, {{1, {}}}, [kidDef] { return platform::MovieClip::create(kidDef); }});
        def->placements.push_back({"EARLY", 2, 1, 4, {{1, {}}}, [kidDef] { return platform::MovieClip::create(kidDef); }});
        main = platform::MovieClip::create(def);
        main->setName("main");
        // Without this the frame run at the end of SetUp could move the playhead, and the tests
        // count on starting from frame 1.
        main->stop();
        kid = platform::as<platform::MovieClip>(main->getChildByName("KID"));
        rt.stage()->addChild(main);
        frames(1);
    }
    // Advances one frame interval at a time, so n frames are n separate advances rather than one
    // long one.
    void frames(int n) {
        for (int i = 0; i < n; ++i) rt.advanceBy(rt.frameInterval());
    }
    // Leaves labelPlay unset, which makes the step a jump straight to the label instead of a
    // played segment.
    static PlayUntilOptions jumpTo(std::string label) {
        PlayUntilOptions p;
        p.labelStop = std::move(label);
        return p;
    }
};

} // namespace

// The prefix is what precedes the first underscore, or the whole label without one. The comment
// code drops anything from a later space on, and loses the underscore only when the prefix is
// empty. The child name is what follows the first underscore: "WAIT_DEPART 2" gives WAIT,
// WAIT_DEPART and DEPART, while "JEU_PIECE_E" keeps its second underscore and gives PIECE_E.
TEST(TimelineLinearLabels, KindCommentCodeAndWaitChildOfALabel) {
    const std::vector<LabelCase> cases = {
        {"_13", "", "13", "13"},
        {"_13 bis", "", "13", "13"},
        {"_02 sans son", "", "02", "02"},
        {"JEU_NO", "JEU", "JEU_NO", "NO"},
        {"JEU_PIECE_E", "JEU", "JEU_PIECE_E", "PIECE_E"},
        {"_ 13", "", " 13", " 13"}, // a space first does not cut
        {"WAIT_DEPART", "WAIT", "WAIT_DEPART", "DEPART"},
        {"WAIT_LE_CHEVAL", "WAIT", "WAIT_LE_CHEVAL", "LE_CHEVAL"},
        {"WAIT_DEPART 2", "WAIT", "WAIT_DEPART", "DEPART"},
        {"WAIT", "WAIT", "WAIT", ""},
        {"PLAY", "PLAY", "PLAY", ""},
        {"PLAY_01", "PLAY", "PLAY_01", "01"},
        {"ATTENTE_INTRO", "ATTENTE", "ATTENTE_INTRO", "INTRO"},
        {"play_01", "play", "play_01", "01"}, // prefixes compare case-sensitively: a comment label
        {"WAITING", "WAITING", "WAITING", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(TimelineLinear::labelPrefix(c.label), c.prefix);
        EXPECT_EQ(TimelineLinear::commentCode(c.label), c.commentCode);
        EXPECT_EQ(TimelineLinear::waitChildName(c.label), c.waitChild);
    }
}

TEST_F(SequencerFixture, AWaitChildThatEndsAfterALaterStepBeganDoesNotAdvanceTheStory) {
    auto logic = std::make_shared<CountingLogic>(std::vector<std::string>{});
    auto sequencer = TimelineLinear::create(rt, main, nullptr, logic, manager, TimelineLinear::LabelsCallback{});
    sequencer->GotoAndPlayUntil(jumpTo("WAIT_KID"));
    // Three frames let the wait on KID begin but are too few for its 10 frames to end, so the wait
    // is still open when the next step replaces it.
    frames(3);
    ASSERT_TRUE(traces.contains("WAIT detecté attente de fin du clip KID"));
    sequencer->GotoAndPlayUntil(jumpTo("ATTENTE"));
    // More than enough for KID to reach frame 10. Its end then belongs to a replaced step, so it
    // must leave the main clip at ATTENTE.
    frames(30);
    EXPECT_TRUE(traces.contains("the end of an earlier step is ignored"));
    EXPECT_EQ(main->currentLabel(), "ATTENTE");
    EXPECT_EQ(kid->currentFrame(), 10) << "the child played to its end";
}

TEST_F(SequencerFixture, AMissingStopLabelIsAnErrorNamingTheClipAndTheLabel) {
    auto logic = std::make_shared<CountingLogic>(std::vector<std::string>{});
    auto sequencer = TimelineLinear::create(rt, main, nullptr, logic, manager, TimelineLinear::LabelsCallback{});
    // The label differs from ATTENTE by one letter T, so nothing matches and the clip has to stay
    // on frame 1. Two messages are expected, one in each language.
    sequencer->GotoAndPlayUntil(jumpTo("ATENTE"));
    EXPECT_TRUE(traces.contains("ERROR TimelineLinear: the clip main has no label ATENTE"));
    EXPECT_TRUE(traces.contains("le clip main n'a pas de label ATENTE"));
    EXPECT_EQ(main->currentFrame(), 1);
}

TEST_F(SequencerFixture, ATableFunctionReplacesTheLabelHook) {
    auto logic = std::make_shared<CountingLogic>(std::vector<std::string>{"labelATTENTE", "beforeLabelATTENTE"});
    int entries = 0;
    // The table entry takes the place of labelATTENTE only; beforeLabelATTENTE still runs. The
    // lambda holds entries by reference, so the counter is declared before the sequencer.
    auto sequencer = TimelineLinear::create(rt, main, nullptr, logic, manager,
                                            TimelineLinear::LabelsCallback{{"ATTENTE", [&] { ++entries; }}});
    sequencer->GotoAndPlayUntil(jumpTo("ATTENTE"));
    frames(2);
    EXPECT_EQ(entries, 1);
    EXPECT_EQ(logic->calls, std::vector<std::string>{"beforeLabelATTENTE"});
    EXPECT_TRUE(traces.contains("_______________ function activée au label ATTENTE"));
}

TEST_F(SequencerFixture, APlayedStepCallsTheStartHookAndStopsAtBeforeLabelStopsOwnFrame) {
    auto logic = std::make_shared<CountingLogic>(std::vector<std::string>{"labelATTENTE"});
    auto sequencer = TimelineLinear::create(rt, main, nullptr, logic, manager, TimelineLinear::LabelsCallback{});
    int stops = 0;
    PlayUntilOptions p;
    p.labelPlay = "ATTENTE";
    // Here the clip stops on END's own frame, 15. A plain Timeline given beforeLabelStop and an
    // afterLabelStop acts one frame before the label instead.
    p.beforeLabelStop = "END";
    p.callback = [&] {
        ++stops;
        EXPECT_EQ(main->currentFrame(), 15);
    };
    sequencer->GotoAndPlayUntil(p);
    // From ATTENTE at 5 to END at 15 is ten frames; the rest would reveal a second callback.
    frames(15);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(logic->calls, std::vector<std::string>{"labelATTENTE"});
    EXPECT_TRUE(manager->isStoppedMovie(main));
}

TEST_F(SequencerFixture, NextLabelAtTheLastLabelCallsEndModuleOnce) {
    auto logic = std::make_shared<CountingLogic>(std::vector<std::string>{});
    auto sequencer = TimelineLinear::create(rt, main, nullptr, logic, manager, TimelineLinear::LabelsCallback{});
    sequencer->GotoAndPlayUntil(jumpTo("END"));
    // Lets the arrival at END be handled first, so that the following call starts from the last
    // label.
    frames(2);
    sequencer->nextLabel();
    // The extra frames would expose a repeated endMODULE.
    frames(5);
    EXPECT_EQ(logic->calls, std::vector<std::string>{"endMODULE"});
}

TEST_F(SequencerFixture, ClipsThatLeftTheMainClipDuringAStepAreStopped) {
    auto logic = std::make_shared<CountingLogic>(std::vector<std::string>{});
    auto sequencer = TimelineLinear::create(rt, main, nullptr, logic, manager, TimelineLinear::LabelsCallback{});
    // This pointer keeps the clip alive after the jump removes it, so its playing state can still
    // be read.
    auto early = platform::as<platform::MovieClip>(main->getChildByName("EARLY"));
    ASSERT_TRUE(early && early->isPlaying());
    sequencer->GotoAndPlayUntil(jumpTo("_X"));
    // No frame runs between the jump and these checks, so both the removal and the stop happen
    // inside the call. The clip is stopped directly, without being entered in the registry.
    EXPECT_EQ(main->getChildByName("EARLY"), nullptr);
    EXPECT_FALSE(early->isPlaying()) << "left with the jump: stopped where it is";
    EXPECT_FALSE(manager->isStoppedMovie(early));
    EXPECT_TRUE(kid->isPlaying()) << "still under the main clip";
}

// What comes due while the sequencer is held waits for the end of the hold:
// a label's handling, a segment's start hook, a move to the next label; a
// step begun during the hold replaces what the earlier one left.
TEST_F(SequencerFixture, WhatComesDueWhileHeldRunsAtTheEndOfTheHoldUnlessALaterStepReplacedIt) {
    auto logic = std::make_shared<CountingLogic>(std::vector<std::string>{"labelATTENTE", "labelEND"});
    auto sequencer = TimelineLinear::create(rt, main, nullptr, logic, manager, TimelineLinear::LabelsCallback{});
    sequencer->GotoAndPlayUntil(jumpTo("ATTENTE"));
    // Set before any frame has run, so the handling of ATTENTE is still pending when the hold
    // begins.
    sequencer->setHeld(true);
    frames(3);
    EXPECT_TRUE(logic->calls.empty());
    EXPECT_EQ(main->currentLabel(), "ATTENTE");
    // The pending handling runs inside this call: the hook is already recorded on the next line,
    // with no frame in between.
    sequencer->setHeld(false);
    EXPECT_EQ(logic->calls, std::vector<std::string>{"labelATTENTE"});

    // A segment's start hook.
    logic->calls.clear();
    PlayUntilOptions segment;
    segment.labelPlay = "END";
    // A stop can be a frame number as well as a label; 20 is the clip's last frame, where no label
    // stands.
    segment.labelStop = 20;
    sequencer->GotoAndPlayUntil(segment);
    sequencer->setHeld(true);
    main->stop(); // as the pause holds the main clip
    frames(3);
    EXPECT_TRUE(logic->calls.empty());
    sequencer->setHeld(false);
    EXPECT_EQ(logic->calls, std::vector<std::string>{"labelEND"});

    // A move to the next label asked for during the hold, then replaced.
    logic->calls.clear();
    sequencer->GotoAndPlayUntil(jumpTo("ATTENTE"));
    frames(2);
    logic->calls.clear();
    sequencer->setHeld(true);
    // Would move from ATTENTE to _X at 10, but the hold keeps it pending.
    sequencer->nextLabel();
    frames(2);
    EXPECT_EQ(main->currentLabel(), "ATTENTE");
    // A jump itself is not delayed by the hold, only its label handling is. It also discards the
    // pending move, so release runs labelEND and leaves the clip at END.
    sequencer->GotoAndPlayUntil(jumpTo("END"));
    frames(2);
    sequencer->setHeld(false);
    EXPECT_EQ(logic->calls, std::vector<std::string>{"labelEND"}) << "only the later step's handling runs";
    EXPECT_EQ(main->currentLabel(), "END");
}
