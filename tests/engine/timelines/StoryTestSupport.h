#pragma once
// The story module of tests/fixtures/engine/story copied into a scratch
// folder with its comment sounds, started on a capsule; a logic with hooks;
// a trace log whose lines carry the frame count and the main clip's frame.
#include "support/TestRuntime.h"
#include "engine/EngineTestSupport.h"
#include "engine/medias/MediaSwf.h"
#include "engine/text/TextBloc.h"
#include "engine/timelines/ClipAttachments.h"
#include "engine/timelines/StoryLogic.h"
#include "engine/timelines/TimelineLinear.h"
#include "platform/core/runtime/Timer.h"
#include "platform/core/runtime/Trace.h"
#include "platform/audio/AudioTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace storytest {

namespace fs = std::filesystem;

// Comment sounds of the story, by code; "02" has none.
struct CommentSound {
    const char* code;
    double ms;
};
inline const std::vector<CommentSound> kComments = {{"01", 1000}, {"03", 2000}, {"04", 500}, {"05", 500}};

// The logic of the fixture story: hooks before and at "_01", at the start of
// "PLAY_01", and at "ATTENTE_01", which answers 500 ms later by moving on.
class StoryTestLogic : public engine::StoryLogic {
public:
    std::weak_ptr<engine::TimelineLinear> sequencer;
    int endModuleCalls = 0;
    std::shared_ptr<platform::Timer> answer;

    StoryTestLogic() {
        addHook("beforeLabel_01", [] {});
        addHook("label_01", [] {});
        addHook("labelPLAY_01", [] {});
        addHook("labelATTENTE_01", [this] {
            answer = std::make_shared<platform::Timer>(500, 1);
            answer->on("timer", [this](platform::Event&) {
                platform::trace("logic: ATTENTE_01 answered");
                if (auto s = sequencer.lock()) s->nextLabel();
            });
            answer->start();
        });
    }
    void endMODULE() override {
        ++endModuleCalls;
        platform::trace("logic: endMODULE");
    }
};

class StoryModule : public ::testing::Test {
protected:
    audiotest::ScratchDir dir;
    TestRuntime rt{{dir.path(), 800, 600, 24}};
    std::shared_ptr<enginetest::TestApp> app;
    std::shared_ptr<enginetest::Started> started;
    platform::MovieClipPtr main;
    engine::TimelineManagerPtr manager = std::make_shared<engine::TimelineManager>();
    std::shared_ptr<StoryTestLogic> logic = std::make_shared<StoryTestLogic>();
    int frameCount = 0;
    std::vector<std::string> log;

    void SetUp() override {
        const fs::path from = fs::path(FIXTURES_DIR) / "engine/story";
        fs::copy(from, dir.path(), fs::copy_options::recursive);
        const fs::path module = dir.path() / "DATA/REC122/REC122_01";
        fs::create_directories(module / "sons");
        for (const auto& c : kComments)
            audiotest::writeSound(module / "sons" / (std::string("S_") + c.code + ".wav"), audiotest::kWav16, 22050, 1,
                                  static_cast<long>(c.ms * 22.05), audiotest::tone(440, 22050, 0.3));
        // What the noise clips stream while they play.
        audiotest::writeSound(module / "A_REC122_01_STORY/noise.wav", audiotest::kWav16, 22050, 1, 22050,
                              audiotest::tone(660, 22050, 0.2));
        app = enginetest::makeLoneCapsule();
        started = enginetest::startEngine(enginetest::rootContext(app, "DATA/REC122/REC122_01/"));
        ASSERT_EQ(started->readyCalls, 1) << testing::PrintToString(started->errors);
        platform::Record show{{"code", "STORY"}};
        auto movie = started->engine->showSwf(show);
        ASSERT_TRUE(movie && movie->timeline());
        main = movie->timeline(); // the movie's main timeline clip
        ASSERT_EQ(main->name(), "main");
        _previousSink = platform::Trace::getInstance().setSink([this](const std::string& line) {
            log.push_back("[" + std::to_string(frameCount) + "] f" + std::to_string(main->currentFrame()) + " " + line);
        });
    }
    void TearDown() override { platform::Trace::getInstance().setSink(_previousSink); }

    engine::TimelineLinearPtr makeSequencer(std::optional<engine::TimelineLinear::LabelsCallback> table) {
        auto s = engine::TimelineLinear::create(rt, main, started->engine, logic, manager, std::move(table));
        logic->sequencer = s;
        return s;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            ++frameCount;
            rt.advanceBy(rt.frameInterval());
        }
    }
    // The lines of the log that contain `fragment`.
    std::vector<std::string> linesWith(const std::string& fragment) const {
        std::vector<std::string> out;
        for (const auto& l : log)
            if (l.find(fragment) != std::string::npos) out.push_back(l);
        return out;
    }
    bool logged(const std::string& fragment) const { return !linesWith(fragment).empty(); }
    engine::PlayUntilOptions jumpTo(std::string label) {
        engine::PlayUntilOptions p;
        p.labelStop = std::move(label);
        return p;
    }

private:
    platform::Trace::Sink _previousSink;
};

} // namespace storytest
