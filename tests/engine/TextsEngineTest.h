#pragma once
// A test fixture on the ready engine of the texts fixture's title page.
#include "support/TestRuntime.h"
#include "engine/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace enginetest {

inline const std::string kTextsRoot = std::string(FIXTURES_DIR) + "/engine/texts";
// The title page of the texts fixture: styles, fonts, texts and subtitles.
inline const std::string kTextsModule = "DATA/REC122/REC122_00/";

// A test on the ready engine of the texts fixture's title page, alone on the stage.
class TextsEngineTest : public ::testing::Test {
protected:
    TestRuntime rt{{kTextsRoot, 800, 600, 24}};
    platform::TraceCapture traces;
    std::shared_ptr<TestApp> app = makeLoneCapsule();
    std::shared_ptr<Started> started;
    engine::Engine* engine = nullptr;

    void SetUp() override {
        started = startEngine(rootContext(app, kTextsModule));
        ASSERT_EQ(started->readyCalls, 1);
        engine = started->engine.get();
    }
    std::shared_ptr<platform::Sprite> layer(const char* name) const { return engine->config()->layers.at(name); }
};

} // namespace enginetest
