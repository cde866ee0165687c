// verbel-launcher in a real window, under an X display (scripts/with-x.sh
// gives one: `scripts/with-x.sh make test`); skipped without a display.
#include "programs/ProgramRunSupport.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

using namespace programtest;

// The size of the story's window, "WxH", as xdotool reports it ("" when none).
std::string windowSize() {
    std::unique_ptr<FILE, int (*)(FILE*)> query(
        popen("xdotool search --name '^Lila et Caramel$' getwindowgeometry 2>/dev/null | sed -n 's/.*Geometry: //p'",
              "r"),
        pclose);
    if (!query) return "";
    std::array<char, 64> line{};
    if (!std::fgets(line.data(), int(line.size()), query.get())) return "";
    std::string size = line.data();
    while (!size.empty() && (size.back() == '\n' || size.back() == ' ')) size.pop_back();
    return size;
}

std::string screenSize() {
    std::unique_ptr<FILE, int (*)(FILE*)> query(popen("xdotool getdisplaygeometry 2>/dev/null", "r"), pclose);
    std::array<char, 64> line{};
    if (!query || !std::fgets(line.data(), int(line.size()), query.get())) return "";
    std::string size = line.data();
    while (!size.empty() && (size.back() == '\n' || size.back() == ' ')) size.pop_back();
    if (auto space = size.find(' '); space != std::string::npos) size[space] = 'x';
    return size;
}

// The bundled host settings ask for full screen: the window covers the
// screen, and Escape (the desktop's back key) brings it back to 800 by 600.
TEST(VerbelLauncherWindow, OpensFullScreenAndEscapeLeavesIt) {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display (scripts/with-x.sh gives one)";
    if (std::system("command -v xdotool >/dev/null") != 0) GTEST_SKIP() << "no xdotool";
    ProgramRun run;
    std::thread launcher([&run] {
        run = runBuiltProgram("verbel-launcher", {"--seconds", "5"}, {"SDL_VIDEODRIVER", "SDL_AUDIODRIVER=dummy"});
    });
    const std::string screen = screenSize();
    std::string full;
    for (int i = 0; i < 60 && full != screen; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        full = windowSize();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    std::system("xdotool search --name '^Lila et Caramel$' windowactivate --sync key Escape 2>/dev/null");
    std::string windowed;
    for (int i = 0; i < 40 && windowed != "800x600"; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        windowed = windowSize();
    }
    launcher.join();
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(full, screen);
    EXPECT_EQ(windowed, "800x600");
}

} // namespace
