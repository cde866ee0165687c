// --device: a program played as on a named device of the content.
#include "platform/core/runtime/Runtime.h"
#include "platform/driver/Driver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

// Records the device profile and the stage's size it was started with.
class DeviceProgram : public Program {
public:
    ProgramUsage usage() override { return {"device-check", "", "", {}, nullptr}; }
    // The 800 by 600 given here applies when no device is named; with one, the device's pixels
    // win, as the 2048 by 1536 below shows.
    RuntimeOptions runtimeOptions(const DriverOptions&) override { return {CONTENT_DIR, 800, 600, 24}; }
    void load(Runtime&, const DriverOptions&) override {}
    // Copies the values out while the runtime is at hand, because the tests look at them after
    // runProgram has returned.
    void started(Runtime& runtime, const Backend&) override {
        profile = runtime.deviceProfile();
        width = runtime.stage()->stageWidth();
        height = runtime.stage()->stageHeight();
    }
    DeviceProfile profile;
    int width = 0, height = 0;
};

int run(DeviceProgram& program, std::vector<std::string> args) {
    args.insert(args.begin(), "device-check");
    std::vector<char*> argv;
    // The pointers lead into the strings of args, so args must not grow or change between this
    // loop and the call.
    for (auto& a : args) argv.push_back(a.data());
    return runProgram(program, static_cast<int>(argv.size()), argv.data());
}

} // namespace

TEST(DeviceOption, TheStoryAreaTakesTheDevicesPixels) {
    DeviceProgram program;
    // Fatal on failure, since the fields below are filled in started and would hold just their
    // defaults.
    ASSERT_EQ(run(program, {"--headless", "--frames", "1", "--device", "android-tablet"}), 0);
    EXPECT_EQ(program.profile.name, "android-tablet");
    EXPECT_EQ(program.profile.platformWord(), "AND");
    EXPECT_EQ(program.width, 2048);
    EXPECT_EQ(program.height, 1536);
    EXPECT_EQ(program.profile.language, "fr");
}

TEST(DeviceOption, WithoutOneTheSystemFillsTheScreenAndLanguage) {
    DeviceProgram program;
    ASSERT_EQ(run(program, {"--headless", "--frames", "1"}), 0);
    EXPECT_EQ(program.width, 800) << "the program's own size";
    // A second headless device supplies the expected screen and locale, so the test does not
    // repeat their values.
    HeadlessDevice headless;
    EXPECT_EQ(program.profile.fullScreenWidth, headless.screen().width);
    EXPECT_EQ(program.profile.language, headless.preferredLocale());
}

TEST(DeviceOption, AnUnknownDeviceEndsTheProgramNamingTheFile) {
    DeviceProgram program;
    testing::internal::CaptureStderr();
    // A device that cannot be found ends the run with status 1, and the message must name the file
    // that was looked for.
    EXPECT_EQ(run(program, {"--headless", "--device", "toaster"}), 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("devices/toaster.xml"), std::string::npos);
    EXPECT_EQ(run(program, {"--headless", "--device"}), 1) << "a missing name";
}
