// verbel-host in a real window, under an X display (scripts/with-x.sh gives
// one: `scripts/with-x.sh make test`); skipped without a display.
#include "programs/ProgramRunSupport.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

using namespace programtest;

// The names of the display's windows, as xdotool lists them.
std::string windowNames() {
    std::string names;
    std::unique_ptr<FILE, int (*)(FILE*)> list(popen("xdotool search --name . getwindowname %@ 2>/dev/null", "r"),
                                               pclose);
    if (!list) return names;
    std::array<char, 256> chunk;
    while (std::fgets(chunk.data(), int(chunk.size()), list.get())) names += chunk.data();
    return names;
}

TEST(VerbelHostWindow, TheWindowBearsTheStorysName) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display (scripts/with-x.sh gives one)";
    if (std::system("command -v xdotool >/dev/null") != 0) GTEST_SKIP() << "no xdotool";
    ProgramRun run;
    // SDL's own choice of video driver: the X display, not the tests' dummy one.
    std::thread host([&run] {
        run = runBuiltProgram("verbel-host", {"--seconds", "4"}, {"SDL_VIDEODRIVER", "SDL_AUDIODRIVER=dummy"});
    });
    std::string names;
    for (int i = 0; i < 60 && names.find("Lila et Caramel\n") == std::string::npos; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        names = windowNames();
    }
    host.join();
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(names.find("Lila et Caramel\n"), std::string::npos) << "windows:\n" << names;
    EXPECT_EQ(names.find("verbel-host"), std::string::npos) << "windows:\n" << names;
}

} // namespace
