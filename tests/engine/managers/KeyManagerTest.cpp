/*
 * Checks that a key manager turns raw stage key events into one "down" and one "up" for each key,
 * through the two callbacks it is given. The manager remembers which keys are held: that record
 * filters out repeated presses, and releases with no press behind them. The tests send keys to the
 * stage directly and compare the `calls` log, before, during and after a manager's life.
 */
#include "support/TestRuntime.h"
#include "engine/managers/KeyManager.h"
#include "platform/core/runtime/Runtime.h"

#include <gtest/gtest.h>

namespace {

class Keys : public ::testing::Test {
protected:
    TestRuntime rt{{".", 800, 600, 24}};
    platform::MovieClipPtr clip = std::make_shared<platform::MovieClip>();
    std::vector<std::string> calls;

    void SetUp() override { rt.stage()->addChild(clip); }
    std::unique_ptr<engine::KeyManager> manager() {
        return std::make_unique<engine::KeyManager>(
            clip, [this](platform::KeyboardEvent& e) { calls.push_back("down " + std::to_string(e.keyCode())); },
            [this](platform::KeyboardEvent& e) { calls.push_back("up " + std::to_string(e.keyCode())); });
    }
};

TEST_F(Keys, AHeldKeyIsReportedOncePressedAndOnceReleased) {
    auto keys = manager();
    auto& stage = *rt.stage();
    // Stands for the repeats a held key sends; only the first press may be logged.
    for (int repeat = 0; repeat < 4; ++repeat) stage.keyPress(65);
    EXPECT_TRUE(keys->isKeyPressed(65));
    stage.keyPress(66);
    stage.keyRelease(65);
    EXPECT_FALSE(keys->isKeyPressed(65));
    EXPECT_TRUE(keys->isKeyPressed(66));
    // A second release of the same key finds nothing held and is dropped.
    stage.keyRelease(65);
    EXPECT_EQ(calls, (std::vector<std::string>{"down 65", "down 66", "up 65"}));
}

TEST_F(Keys, AKeyPressedBeforeTheManagerOrAfterItsEndIsNotReported) {
    auto& stage = *rt.stage();
    stage.keyPress(70);
    auto keys = manager();
    // The manager did not see key 70 go down, so it does not report it coming up.
    stage.keyRelease(70);
    EXPECT_TRUE(calls.empty());
    stage.keyPress(71);
    // Key 71 is still down at this point, and its release afterwards goes unreported.
    keys->killKeyManager();
    stage.keyRelease(71);
    stage.keyPress(72);
    EXPECT_EQ(calls, (std::vector<std::string>{"down 71"}));
    EXPECT_TRUE(keys->isKeyPressed(71)) << "killing the manager keeps what it recorded";
    keys.reset();
    stage.keyPress(73); // the stage no longer calls a manager that is gone
    EXPECT_EQ(calls.size(), 1u);
}

} // namespace
