// verbel-app's other-apps screen in a real X session (scripts/with-x.sh):
// its web view, a WebKitGTK window of its own over the app's window, shows
// the loopback server's page in its rectangle, under the form and then,
// after a sign-up, from the top bar down; a click on the page's store link
// reaches the system's opener (recorded, never run: --no-open); a page that
// cannot be reached gives the no-connection alert. Skipped without a
// display. Every wait is bounded and generous: nothing here is timed.
#include "programs/ProgramRunSupport.h"
#include "support/LoopbackHttpsServer.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace programtest;
using testsupport::LoopbackHttpsServer;

// The story area of the iPad profile the runs use: 1024 by 768, so the
// screen's scale is 1 (a top bar of 70, the form's band of 120 under it).
constexpr int kStageWidth = 1024;
constexpr int kTopBar = 70, kBand = 120;
// The page's store link: a block of this colour (loopback-https-server.py).
constexpr std::uint32_t kStoreLink = 0xFF0055;
// The other-apps page's own background.
constexpr std::uint32_t kPageBackground = 0xFFFFFF;

std::string commandOutput(const std::string& command) {
    std::string out;
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return out;
    std::array<char, 512> chunk;
    while (std::fgets(chunk.data(), int(chunk.size()), pipe.get())) out += chunk.data();
    return out;
}

bool run(const std::string& command) { return std::system(("{ " + command + "; } >/dev/null 2>&1").c_str()) == 0; }

// Waits until `done` holds, `seconds` at most, looking again and again.
bool waitFor(const std::function<bool()>& done, double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    do {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    } while (std::chrono::steady_clock::now() < end);
    return done();
}

struct Geometry {
    int x = 0, y = 0, width = 0, height = 0;
};

// The inside of a window (no frame) on the screen (xwininfo).
std::optional<Geometry> geometryOf(const std::string& id) {
    Geometry g;
    std::istringstream info(commandOutput("xwininfo -id " + id + " 2>/dev/null"));
    for (std::string line; std::getline(info, line);) {
        const auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        const std::string key = line.substr(line.find_first_not_of(' '), colon - line.find_first_not_of(' '));
        const int value = std::atoi(line.c_str() + colon + 1);
        if (key == "Absolute upper-left X") g.x = value;
        if (key == "Absolute upper-left Y") g.y = value;
        if (key == "Width") g.width = value;
        if (key == "Height") g.height = value;
    }
    if (g.width <= 0 || g.height <= 0) return std::nullopt;
    return g;
}

// A visible window of process `pid`: the web view (its GTK window is named
// "web view") or the app's own (any other name), as xdotool finds them.
std::optional<Geometry> windowOf(pid_t pid, bool webView) {
    std::istringstream ids(commandOutput("xdotool search --onlyvisible --pid " + std::to_string(pid) + " 2>/dev/null"));
    for (std::string id; std::getline(ids, id);) {
        const std::string name = commandOutput("xdotool getwindowname " + id + " 2>/dev/null");
        if (name.empty() || (name == "web view\n") != webView) continue;
        if (auto g = geometryOf(id)) return g;
    }
    return std::nullopt;
}

// The whole X screen: the web view is a window of its own, over the app's.
std::optional<Png> grabScreen(const fs::path& file) {
    if (!run("timeout 20 import -window root '" + file.string() + "'")) return std::nullopt;
    Png png(file);
    if (!png.ok()) return std::nullopt;
    return png;
}

// Where the store link's block lies in `area` of the screen: its top row
// and its middle, or nothing when the area shows none of it.
struct Block {
    int top = 0, centreX = 0, centreY = 0;
};
std::optional<Block> storeLinkIn(const Png& screen, const Geometry& area) {
    int top = -1, bottom = -1, left = screen.width(), right = -1;
    long count = 0;
    for (int y = std::max(0, area.y); y < std::min(screen.height(), area.y + area.height); ++y)
        for (int x = std::max(0, area.x); x < std::min(screen.width(), area.x + area.width); ++x) {
            if (screen.rgb(x, y) != kStoreLink) continue;
            ++count;
            if (top < 0) top = y;
            bottom = y;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    // The block is 360 pixels wide and some 100 high: far more than a few stray pixels.
    if (count < 10000) return std::nullopt;
    return Block{top, (left + right) / 2, (top + bottom) / 2};
}

// Writes the app's window out of a screen grab, as the README shows it,
// when VERBEL_SCREENSHOT_DIR is set.
void keepPicture(const Png& screen, const Geometry& app, const std::string& name) {
    const char* dir = std::getenv("VERBEL_SCREENSHOT_DIR");
    if (!dir) return;
    cairo_surface_t* crop = cairo_image_surface_create(CAIRO_FORMAT_RGB24, app.width, app.height);
    cairo_t* cr = cairo_create(crop);
    cairo_set_source_surface(cr, screen.surface.get(), -app.x, -app.y);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_write_to_png(crop, (fs::path(dir) / name).c_str());
    cairo_surface_destroy(crop);
}

// The middle of the in-app alert's button in `app`: the panel (0xF4F4F4) is
// centred; its button is its lowest band.
std::optional<std::pair<int, int>> alertButton(const Png& screen, const Geometry& app) {
    const int x = app.x + app.width / 2 - 150;
    int bottom = -1;
    for (int y = app.y + app.height / 2; y < app.y + app.height && y < screen.height(); ++y)
        if (screen.rgb(x, y) == 0xF4F4F4) bottom = y;
    if (bottom < 0) return std::nullopt;
    return std::make_pair(app.x + app.width / 2, bottom - 25);
}

bool canDrive() {
    return std::getenv("DISPLAY") && run("command -v xdotool && command -v import && command -v xwininfo");
}

class VerbelAppWebViewWindow : public ::testing::Test {
protected:
    void SetUp() override {
        if (!canDrive()) GTEST_SKIP() << "no X display, xdotool, import or xwininfo (scripts/with-x.sh gives them)";
        // "Nos apps", then the parental gate held 2 s, late enough for a
        // loaded machine to have the home screen up.
        testsupport::writeBytes(_dir.path() / "gate.txt",
                                "4000 press 150 58\n4050 release 150 58\n4200 press 512 400\n6500 release 512 400\n");
    }

    // verbel-app in a window as on an iPad, its network at the loopback
    // server, the other-apps page at `otherApps`, the trace in a file.
    std::unique_ptr<StartedProgram> start(const std::string& otherApps) {
        return std::make_unique<StartedProgram>(
            "verbel-app",
            std::vector<std::string>{"--device", "ios-tablet", "--probe-url", _server.base() + "probe", "--ca-file",
                                     _server.caFile().string(), "--other-apps-url", otherApps, "--newsletter-url",
                                     _server.base() + "newsletter/success/", "--no-open", "--input",
                                     (_dir.path() / "gate.txt").string(), "--trace-file", trace().string(), "--seconds",
                                     "300"},
            // SDL's own choice of video driver: the X display, not the tests' dummy one.
            std::vector<std::string>{"SDL_VIDEODRIVER", "SDL_AUDIODRIVER=dummy",
                                     "XDG_DATA_HOME=" + _dir.path().string()});
    }
    fs::path trace() const { return _dir.path() / "trace.txt"; }
    bool traced(const std::string& line) const {
        std::istringstream lines(testsupport::readBytes(trace()));
        for (std::string l; std::getline(lines, l);)
            if (l == line) return true;
        return false;
    }
    std::string lastLines() const {
        const std::string all = testsupport::readBytes(trace());
        return all.substr(all.size() > 1500 ? all.size() - 1500 : 0);
    }

    const LoopbackHttpsServer _server;
    const ScratchDir _dir;
};

TEST_F(VerbelAppWebViewWindow, ThePageShowsInItsRectangleUnderTheFormThenUnderTheBarAndItsStoreLinkReachesTheOpener) {
    auto app = start(_server.base());
    const pid_t pid = app->pid();
    std::optional<Geometry> window, view;
    std::optional<Block> link;
    const fs::path grab = _dir.path() / "screen.png";

    // The screen opens past the gate; its page loads in the view.
    waitFor([&] { return traced("VerbelRecit: screen moreApps") || !app->running(); }, 90);
    ASSERT_TRUE(traced("VerbelRecit: screen moreApps")) << "the other-apps screen did not open; the trace ends:\n"
                                                        << lastLines();
    ASSERT_TRUE(waitFor(
        [&] {
            window = windowOf(pid, false);
            view = windowOf(pid, true);
            if (!window || !view) return false;
            auto screen = grabScreen(grab);
            return screen && (link = storeLinkIn(*screen, *view));
        },
        90))
        << "the page was not shown in the web view";
    const double k = double(window->width) / kStageWidth;
    EXPECT_NEAR(view->x, window->x, 2);
    EXPECT_NEAR(view->y, window->y + (kTopBar + kBand) * k, 2) << "the view starts under the form";
    EXPECT_NEAR(view->width, window->width, 2);
    EXPECT_NEAR(view->y + view->height, window->y + window->height, 2);
    const int linkBelowViewTop = link->top - view->y;

    // A tap in the e-mail field, an address typed on the keyboard, Enter.
    ASSERT_TRUE(run("xdotool mousemove " + std::to_string(int(window->x + 680 * k)) + " " +
                    std::to_string(int(window->y + 103 * k)) + " click 1"));
    ASSERT_TRUE(run("xdotool type --delay 60 'lila@example.org'"));
    std::this_thread::sleep_for(std::chrono::seconds(1));
    if (auto screen = grabScreen(grab)) keepPicture(*screen, *window, "app-other-apps-form.png");
    ASSERT_TRUE(run("xdotool key Return"));
    ASSERT_TRUE(waitFor(
        [&] {
            return traced("alert closed: Inscription terminée") ||
                traced("alert: Inscription terminée | Merci ! Votre adresse a bien été enregistrée. [OK]");
        },
        60))
        << "no sign-up alert; the trace ends:\n"
        << lastLines();
    // The alert is drawn in the app's window: the view stays off it while it is open.
    EXPECT_TRUE(waitFor([&] { return !windowOf(pid, true); }, 30)) << "the web view covers the alert";
    std::optional<std::pair<int, int>> button;
    ASSERT_TRUE(waitFor(
        [&] {
            auto screen = grabScreen(grab);
            return screen && (button = alertButton(*screen, *window));
        },
        30))
        << "the alert's panel is not seen";
    ASSERT_TRUE(
        run("xdotool mousemove " + std::to_string(button->first) + " " + std::to_string(button->second) + " click 1"));
    ASSERT_TRUE(waitFor([&] { return traced("alert closed: Inscription terminée"); }, 30))
        << "the alert's button was not pressed; the trace ends:\n"
        << lastLines();

    // Signed up: the form goes and the view grows to the top bar.
    ASSERT_TRUE(waitFor(
        [&] {
            view = windowOf(pid, true);
            if (!view || std::abs(view->y - (window->y + kTopBar * k)) > 2) return false;
            auto screen = grabScreen(grab);
            if (!screen || !(link = storeLinkIn(*screen, *view))) return false;
            // The page is painted down to the view's new bottom, not only moved up.
            if (screen->rgb(view->x + 5, view->y + view->height - 5) != kPageBackground) return false;
            keepPicture(*screen, *window, "app-other-apps-signed-up.png");
            return true;
        },
        60))
        << "the view did not grow to the top bar with the page painted in it";
    EXPECT_NEAR(view->y + view->height, window->y + window->height, 2);
    EXPECT_NEAR(link->top - view->y, linkBelowViewTop, 3) << "the page is laid out from the view's new top";

    // The store link: caught by the view and handed to the opener, which
    // names the scheme only and opens nothing here.
    ASSERT_TRUE(
        run("xdotool mousemove " + std::to_string(link->centreX) + " " + std::to_string(link->centreY) + " click 1"));
    EXPECT_TRUE(waitFor([&] { return traced("openURL: itms-appss (not opened)"); }, 60))
        << "the store link did not reach the opener; the trace ends:\n"
        << lastLines();

    ProgramRun ended = app->stop(30);
    EXPECT_EQ(ended.exitCode, 0) << ended.err;
    int signUps = 0;
    for (const auto& request : _server.requests()) signUps += request.rfind("/newsletter/", 0) == 0;
    EXPECT_EQ(signUps, 1);
}

TEST_F(VerbelAppWebViewWindow, APageThatCannotBeReachedGivesTheNoConnectionAlert) {
    auto app = start("https://127.0.0.1:" + std::to_string(testsupport::refusingLoopbackPort()) + "/");
    const std::string alert = "alert: Connexion limitée | Vous n’avez pas de connexion internet. Merci de vérifier "
                              "vos paramètres réseaux. [OK]";
    waitFor([&] { return traced(alert) || !app->running(); }, 90);
    EXPECT_TRUE(traced("VerbelRecit: screen moreApps")) << "the trace ends:\n" << lastLines();
    EXPECT_TRUE(traced(alert)) << "no no-connection alert; the trace ends:\n" << lastLines();
    ProgramRun ended = app->stop(30);
    EXPECT_EQ(ended.exitCode, 0) << ended.err;
}

} // namespace
