// verbel-host and verbel-app in a real window, under an X display (scripts/with-x.sh gives
// one: `scripts/with-x.sh make test`); skipped without a display.
#include "programs/ProgramRunSupport.h"

#include <array>
#include <atomic>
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

// Runs `program` in a window for a while and watches the display's window
// names until the story's name shows (or the program ends): the margin is
// the whole run, however slowly a busy machine opens the window.
void expectTheWindowBearsTheStorysName(const std::string& program) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display (scripts/with-x.sh gives one)";
    if (std::system("command -v xdotool >/dev/null") != 0) GTEST_SKIP() << "no xdotool";
    ProgramRun run;
    std::atomic<bool> ended{false};
    // SDL's own choice of video driver: the X display, not the tests' dummy one.
    std::thread story([&] {
        run = runBuiltProgram(program, {"--seconds", "10"}, {"SDL_VIDEODRIVER", "SDL_AUDIODRIVER=dummy"});
        ended = true;
    });
    std::string names;
    while (!ended && names.find("Lila et Caramel\n") == std::string::npos) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        names = windowNames();
    }
    story.join();
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(names.find("Lila et Caramel\n"), std::string::npos) << "windows:\n" << names;
    EXPECT_EQ(names.find(program), std::string::npos) << "windows:\n" << names;
}

TEST(VerbelHostWindow, TheWindowBearsTheStorysName) { expectTheWindowBearsTheStorysName("verbel-host"); }

// The app reads the host settings after its splash: the title follows then.
TEST(VerbelAppWindow, TheWindowBearsTheStorysName) { expectTheWindowBearsTheStorysName("verbel-app"); }

} // namespace
