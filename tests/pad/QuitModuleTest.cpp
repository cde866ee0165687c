/*
 * Runs the headless player twice with the same limit of 3 frames, before and after the quit module
 * starts: the first run uses all 3, which shows that the later 0 comes from the exit request and
 * not from the setup.
 */
#include "pad/QuitModule.h"

#include "pad/PadTestHost.h"
#include "platform/driver/Driver.h"
#include "platform/driver/HeadlessBackend.h"

namespace {

// Started, the quit module asks the device to end the program, and the
// headless play ends there (the program then exits with status 0).
using QuitModule = padtest::PadFixture;

TEST_F(QuitModule, EndsPlayWhenItStarts) {
    auto device = std::make_shared<platform::HeadlessDevice>();
    rt.setDevice(device);
    platform::HeadlessBackend backend(rt);
    platform::InputScript input;
    platform::PlayLimit limit;
    limit.frames = 3;
    EXPECT_EQ(platform::play(rt, backend, input, limit), 3);
    auto quit = rt.classes().createAs<pad::QuitModule>("QUIT");
    ASSERT_NE(quit, nullptr);
    host->engine->layer("content")->addChild(quit);
    capsule::CapsuleInitOptions options;
    options.context = host->context;
    options.modulePath = "DATA/GEN122/GEN122_00/";
    bool ready = false;
    options.callback = [&ready] { ready = true; };
    // A load failure is reported with its own message, besides the timeout that runUntil would
    // give.
    options.failed = [](const engine::GameEngineError& e) { ADD_FAILURE() << e.what(); };
    quit->init(options);
    runUntil([&ready] { return ready; });
    // Init alone must leave the device running; the request belongs to start.
    EXPECT_FALSE(device->exitRequested);
    quit->start();
    EXPECT_TRUE(device->exitRequested);
    EXPECT_TRUE(traces.contains("QUIT"));
    const double now = rt.now();
    EXPECT_EQ(platform::play(rt, backend, input, limit), 0);
    // An unchanged clock shows that play returned before advancing even one frame.
    EXPECT_EQ(rt.now(), now);
}

} // namespace
