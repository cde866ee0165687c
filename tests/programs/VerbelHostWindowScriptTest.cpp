// verbel-host and verbel-app in a real X window for a few seconds, with
// scripted input: the story reaches the same picture as the same run
// headless, and the window on the display shows it. Needs an X display (scripts/with-x.sh gives one:
// `scripts/with-x.sh make test`); skipped without.
#include "programs/ProgramRunSupport.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

using namespace programtest;

std::string firstLineOf(const std::string& command) {
    std::unique_ptr<FILE, int (*)(FILE*)> out(popen(command.c_str(), "r"), pclose);
    std::array<char, 256> line{};
    if (!out || !std::fgets(line.data(), int(line.size()), out.get())) return {};
    std::string s = line.data();
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
    return s;
}

// The share of pixels of `a` and `b` (same size) whose channels all lie within `tolerance`.
double sameShare(const Png& a, const Png& b, int tolerance) {
    long same = 0, all = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x, ++all) {
            const std::uint32_t p = a.rgb(x, y), q = b.rgb(x, y);
            bool close = true;
            for (int shift : {0, 8, 16}) close &= std::abs(int((p >> shift) & 0xFF) - int((q >> shift) & 0xFF)) <= tolerance;
            same += close;
        }
    return all ? double(same) / double(all) : 0;
}

// Runs `program` headless and then in a window named `windowName` with
// `args`, and compares the last frames of both and the window's pixels as
// the X server has them.
void expectTheWindowShowsTheHeadlessPicture(const std::string& program, const std::string& windowName,
                                            const std::vector<std::string>& args) {
    const ScratchDir dir;
    const fs::path windowShot = dir.path() / "window.png", headlessShot = dir.path() / "headless.png",
                   grab = dir.path() / "grab.png";

    ProgramRun headless = runBuiltProgram(program, [&] {
        auto a = args;
        a.insert(a.end(), {"--headless", "--screenshot", headlessShot.string()});
        return a;
    }());
    ASSERT_EQ(headless.exitCode, 0) << headless.err;

    ProgramRun window;
    std::atomic<bool> ended{false};
    std::thread host([&] {
        auto a = args;
        a.insert(a.end(), {"--screenshot", windowShot.string()});
        // SDL's own choice of video driver: the X display, not the tests' dummy one.
        window = runBuiltProgram(program, a, {"SDL_VIDEODRIVER", "SDL_AUDIODRIVER=dummy"});
        ended = true;
    });
    std::string id;
    // Until the window shows or the program ends: a busy machine may be slow to open it.
    while (id.empty() && !ended) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        id = firstLineOf("xdotool search --onlyvisible --name '" + windowName + "' 2>/dev/null");
    }
    // The window's pixels as the X server has them, read again and again
    // until the program ends: the last whole read is of its last moments.
    const fs::path reading = dir.path() / "reading.png";
    bool grabbed = false;
    while (!id.empty() && !ended) {
        if (std::system(("timeout 3 import -window " + id + " '" + reading.string() + "' 2>/dev/null").c_str()) == 0 && !ended) {
            fs::rename(reading, grab);
            grabbed = true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    host.join();
    ASSERT_EQ(window.exitCode, 0) << window.err;
    ASSERT_FALSE(id.empty()) << "no window named " << windowName;

    const Png w(windowShot), h(headlessShot);
    ASSERT_TRUE(w.ok() && h.ok());
    ASSERT_EQ(w.width(), h.width());
    ASSERT_EQ(w.height(), h.height());
    EXPECT_GE(sameShare(w, h, 8), 0.97) << "the window's last frame is not the headless one";

    ASSERT_TRUE(grabbed) << "import could not read the window";
    const Png g(grab);
    ASSERT_TRUE(g.ok());
    ASSERT_EQ(g.width(), w.width()) << "the window is not shown at the story's size";
    ASSERT_EQ(g.height(), w.height());
    // Read a moment before the end, the story may have moved a little since: most of the picture is the same.
    EXPECT_GE(sameShare(g, w, 24), 0.8) << "the X window does not show the story's picture";
}

bool canDrive() {
    return std::getenv("DISPLAY") && std::system("command -v xdotool >/dev/null && command -v import >/dev/null") == 0;
}

TEST(VerbelHostWindow, ScriptedInputInARealWindowGivesTheHeadlessPicture) {
    if (!canDrive()) GTEST_SKIP() << "no X display, xdotool or import (scripts/with-x.sh gives them)";
    // The book of the title page touched while the welcome plays: chapter 1 opens.
    const fs::path script = fs::path(FIXTURES_DIR) / "../regression/story-title-book-during-welcome/book.txt";
    expectTheWindowShowsTheHeadlessPicture("verbel-host", "Lila et Caramel", {"--input", script.string(), "--seconds", "9"});
}

// The app: its splash, then the home overlay over the title page.
TEST(VerbelAppWindow, TheHomeOverlayInARealWindowGivesTheHeadlessPicture) {
    if (!canDrive()) GTEST_SKIP() << "no X display, xdotool or import (scripts/with-x.sh gives them)";
    expectTheWindowShowsTheHeadlessPicture("verbel-app", "Lila et Caramel", {"--seconds", "6"});
}

} // namespace
