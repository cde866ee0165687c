// The pictures a window shows as the title page comes, frame by frame, drawn
// as the window draws them: at start-up, from the first frame through the
// loading animation to the page, and after the story's end ("Fin", then the
// loading animation, then the page). Nothing shows between them that the
// story did not draw: no empty stage, no white veil over the page.
#include "support/TestRuntime.h"

#include "hostforapp/Main.h"
#include "modules/Modules.h"
#include "platform/core/runtime/Runtime.h"
#include "platform/core/runtime/Trace.h"
#include "platform/driver/Driver.h"
#include "platform/driver/HeadlessBackend.h"
#include "platform/render/StageCanvas.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

using namespace platform;

namespace {

struct Picture {
    double ms;
    double white; // the share of the story area that is plain white
};

class TitlePageEntry : public ::testing::Test {
protected:
    TraceCapture traces;
    TestRuntime rt{{CONTENT_DIR, 800, 600, 24}};
    StageCanvas canvas{rt, 800, 600};
    HeadlessBackend backend{rt};
    std::vector<Picture> shown;

    void SetUp() override {
        rt.session().seedRandom(1);
        modules::registerClasses(rt.classes());
        auto main = hostforapp::Main::create(rt);
        rt.stage()->addChild(main);
    }

    // Plays until `ms`; from `watchFrom` on, each frame is drawn as the
    // window draws it and each picture it would show is kept.
    void playUntil(double ms, double watchFrom, InputScript& input) {
        PlayLimit limit;
        limit.untilMs = ms;
        play(rt, backend, input, limit, [&] {
            if (rt.now() < watchFrom || !canvas.renderIfChanged(*rt.stage())) return;
            int white = 0;
            for (int y = 0; y < canvas.height(); ++y)
                for (int x = 0; x < canvas.width(); ++x) white += canvas.pixel(x, y) == 0xFFFFFFFFu;
            shown.push_back({rt.now(), double(white) / (canvas.width() * canvas.height())});
        });
    }

    std::string pictures() const {
        std::ostringstream out;
        for (const auto& p : shown) out << p.ms << " ms: " << int(p.white * 100) << " % white\n";
        return out.str();
    }
};

// No picture of these routes is mostly white: the loading animation, the
// page, the end of chapter 5 all draw their own backgrounds.
constexpr double kMostlyWhite = 0.5;

} // namespace

TEST_F(TitlePageEntry, AtStartUpTheLoadingAnimationGivesWayToThePage) {
    InputScript none;
    playUntil(4000, 0, none);
    ASSERT_GT(shown.size(), 10u) << pictures();
    for (const auto& p : shown) EXPECT_LT(p.white, kMostlyWhite) << "at " << p.ms << " ms\n" << pictures();
}

TEST_F(TitlePageEntry, AfterTheStorysEndTheLoadingAnimationGivesWayToThePage) {
    InputScript input = InputScript::read(FIXTURES_DIR "/../regression/story-chapter5-end/to-chapter5.txt");
    // Chapter 5 ends at about 94 s on this route.
    playUntil(97000, 92000, input);
    ASSERT_GT(shown.size(), 10u) << pictures();
    for (const auto& p : shown) EXPECT_LT(p.white, kMostlyWhite) << "at " << p.ms << " ms\n" << pictures();
}
