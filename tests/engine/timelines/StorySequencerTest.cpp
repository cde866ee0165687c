#include "StoryTestSupport.h"

#include "platform/audio/AudioEngine.h"
#include "platform/audio/Mixer.h"

#include <fstream>

using engine::TimelineLinear;
using storytest::StoryModule;

namespace {

// The lines that tell the walk: the sequencer's own, the hooks, the comments'
// starts and ends, the timelines destroyed between steps (the step's child
// clip, the noise clip bruit_01: bruit_03 comes after a gap), the logic's,
// and errors.
bool tellsTheWalk(const std::string& line) {
    if (line.find("a encore des listeners") != std::string::npos) return false;
    for (const char* fragment : {"Execute la fonction", "_______________", "ATTENTE detecté", "_____ priorité",
                                 "ALERT", "playComment", "finComment", "ERREUR son inexistant", "logic:", "stop at", "ERROR", "destroy : ",
                                 "legend"})
        if (line.find(fragment) != std::string::npos) return true;
    return false;
}

std::vector<std::string> readLines(const std::string& path) {
    std::ifstream in(path);
    std::vector<std::string> out;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) out.push_back(line);
    return out;
}

} // namespace

// Plays the fixture story from its first label to endMODULE and compares the
// walk with tests/fixtures/engine/story/expected.trace: "[frames played]
// f<frame of the main clip> line". The "stop at" and "legend" lines are the
// test's own, written after each frame on which the main clip stands stopped
// on a new frame, or the last caption appears or goes.
TEST_F(StoryModule, TheFixtureStoryWalksEveryLabelKindToEndModule) {
    auto sequencer = makeSequencer(TimelineLinear::LabelsCallback{{"_03", std::string(TimelineLinear::PRIO_ANIM)}});
    auto bruit1 = platform::as<platform::MovieClip>(main->getChildByName("bruit_01"));
    auto bruit3 = platform::as<platform::MovieClip>(main->getChildByName("bruit_03"));
    ASSERT_TRUE(bruit1 && bruit3);
    bruit1->play();
    bruit3->play();

    sequencer->GotoAndPlayUntil(jumpTo("_01"));
    int lastStop = -1;
    bool legendShown = false;
    std::string legendText;
    while (logic->endModuleCalls == 0 && frameCount < 600) {
        frames(1);
        if (!main->isPlaying() && main->currentFrame() != lastStop) {
            lastStop = main->currentFrame();
            platform::trace("stop at " + main->currentLabel());
        }
        // A step's captions are the sequencer's until they are hidden.
        const auto& legends = sequencer->legendesMedias();
        const bool shown = !legends.empty() && legends.back()->parent() && legends.back()->visible();
        if (shown) legendText = legends.back()->text();
        if (shown != legendShown) {
            legendShown = shown;
            platform::trace("legend " + legendText + (shown ? " shown" : " hidden"));
        }
        if (frameCount == 2) {
            // The first comment, and the streams of both noise clips.
            EXPECT_EQ(platform::AudioEngine::in(rt).mixer().voiceCount(), 3u);
        }
        if (frameCount == 30) {
            // The first step ended: noise clips 01 stopped, 03 (after the gap) plays on.
            EXPECT_FALSE(bruit1->isPlaying());
            EXPECT_TRUE(bruit3->isPlaying());
            EXPECT_FALSE(manager->isStoppedMovie(bruit1));
            EXPECT_EQ(engine::ClipAttachments::of(*bruit1)->timeline, nullptr);
            // Stopped, bruit_01 fell silent: only bruit_03's stream sounds.
            EXPECT_EQ(platform::AudioEngine::in(rt).mixer().voiceCount(), 1u);
        }
    }
    frames(24);
    EXPECT_EQ(logic->endModuleCalls, 1);
    EXPECT_TRUE(manager->isStoppedMovie(main));

    std::vector<std::string> walk;
    for (const auto& line : log)
        if (tellsTheWalk(line)) walk.push_back(line);
    const auto expected = readLines(std::string(FIXTURES_DIR) + "/engine/story/expected.trace");
    EXPECT_EQ(walk, expected) << [&] {
        std::string all;
        for (const auto& l : walk) all += l + "\n";
        return all;
    }();
}

TEST_F(StoryModule, AStepStartedWhileACommentRunsIsNotAdvancedByThatCommentsEnd) {
    auto silent = std::make_shared<engine::StoryLogic>(); // no hooks: ATTENTE waits for good
    auto sequencer = TimelineLinear::create(rt, main, started->engine, silent, manager, TimelineLinear::LabelsCallback{});
    sequencer->GotoAndPlayUntil(jumpTo("_01"));
    frames(5);
    ASSERT_TRUE(logged("playComment 01"));
    sequencer->GotoAndPlayUntil(jumpTo("ATTENTE_01"));
    frames(60); // the comment of "_01" ends on the way
    EXPECT_TRUE(logged("finComment 01"));
    EXPECT_TRUE(logged("the end of an earlier step is ignored"));
    EXPECT_EQ(main->currentLabel(), "ATTENTE_01");
    EXPECT_FALSE(logged("son suivant)03"));
}

TEST_F(StoryModule, AStepStartedWhileAPrioAnimRunsIsNotAdvancedByThatAnimsEnd) {
    auto silent = std::make_shared<engine::StoryLogic>(); // no hooks: ATTENTE waits for good
    auto sequencer = TimelineLinear::create(rt, main, started->engine, silent, manager,
                                            TimelineLinear::LabelsCallback{{"_03", std::string(TimelineLinear::PRIO_ANIM)}});
    sequencer->GotoAndPlayUntil(jumpTo("_03"));
    frames(3);
    ASSERT_TRUE(logged("_____ priorité à l'anim détectée"));
    sequencer->GotoAndPlayUntil(jumpTo("ATTENTE_01"));
    frames(60); // the anim of "_03" would have ended on the way, had it not left with its step
    EXPECT_EQ(main->currentLabel(), "ATTENTE_01");
    EXPECT_FALSE(logged("son suivant)04"));
}

TEST_F(StoryModule, LabelLastCallbackEndsTheWalkAtItsLabel) {
    auto sequencer = makeSequencer(TimelineLinear::LabelsCallback{});
    int lastCalls = 0;
    auto p = jumpTo("_04");
    p.labelLastCallback = [&] { ++lastCalls; };
    sequencer->GotoAndPlayUntil(p);
    frames(40);
    EXPECT_EQ(lastCalls, 1);
    EXPECT_EQ(main->currentLabel(), "_04");
    EXPECT_FALSE(logged("playComment 05"));
}

TEST_F(StoryModule, APrioAnimLabelWithoutAnimPlaysNothingAndWaits) {
    auto sequencer = makeSequencer(TimelineLinear::LabelsCallback{{"_04", std::string(TimelineLinear::PRIO_ANIM)}});
    sequencer->GotoAndPlayUntil(jumpTo("_04"));
    frames(40);
    EXPECT_TRUE(logged("ALERT !!!! il n'existe pas de clip nommé anim alors que la priorité est mise sur prioAnim "
                       "dans labelsCallback pour ce label _04"));
    EXPECT_FALSE(logged("playComment 04"));
    EXPECT_EQ(main->currentLabel(), "_04");
}

TEST_F(StoryModule, WithoutATableTheSequencerOnlyBringsTheClipToTheLabel) {
    auto sequencer = makeSequencer(std::nullopt);
    sequencer->GotoAndPlayUntil(jumpTo("_01"));
    frames(40);
    EXPECT_TRUE(logged("beforeLabel_01")) << "the hook before a jump still runs";
    EXPECT_FALSE(logged("label_01 dans"));
    EXPECT_FALSE(logged("playComment"));
    EXPECT_EQ(main->currentFrame(), 1);
    EXPECT_TRUE(manager->isStoppedMovie(main));
}
