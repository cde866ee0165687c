/*
 * Exercises a movie medium through its whole life: loading from the startup folder, reporting
 * success or failure, being torn down, and being played by a viewer. The fixture owns the runtime
 * and a trace capture, and its helpers build a medium and step frames until it is ready. A first
 * load finishes only as frames run, so the tests call init, run frames and then look at the
 * callbacks and fields. Only a medium that is already loaded answers init at once.
 */
#include "support/TestRuntime.h"
#include "engine/EngineTestSupport.h"

#include "engine/medias/Destroyable.h"
#include "engine/medias/MediaSwf.h"
#include "engine/viewers/SwfViewer.h"
#include "platform/core/runtime/Trace.h"
#include "platform/movie/MovieLoader.h"

#include <gtest/gtest.h>

using engine::MediaSwf;
using platform::MovieClip;

namespace {

class MovieMedia : public ::testing::Test {
protected:
    TestRuntime rt{{enginetest::kStartupRoot, 800, 600, 24}};
    platform::TraceCapture traces;

    std::shared_ptr<MediaSwf> medium(const std::string& path, const std::string& id = "A_TEST") {
        auto m = std::make_shared<MediaSwf>(rt);
        m->id = id;
        m->type = "swf";
        m->path = path;
        return m;
    }
    // Steps at most ten frames and stops as soon as the medium is ready. It returns without
    // failing when the load never finishes, so a caller that depends on the movie has to check
    // isReady itself. The callback keeps the calls pointer, and null means the calls are not
    // counted.
    void loadAndWait(const std::shared_ptr<MediaSwf>& m, int* calls = nullptr) {
        m->init([calls] {
            if (calls) ++*calls;
        });
        for (int i = 0; i < 10 && !m->isReady; ++i) rt.runFrames(1);
    }
};

struct LoadCase {
    const char* path;
    bool rootIsClip;
    const char* mainTimeline; // name of the main timeline, or null
    int cadre;                // -1: none, 0: hidden, 1: visible
    // GoogleTest finds this by argument lookup and prints the path in its messages instead of the
    // raw bytes of the struct.
    friend void PrintTo(const LoadCase& c, std::ostream* os) { *os << c.path; }
};

class LoadedMovie : public MovieMedia, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadedMovie, IsSilentAndStillOnItsFirstFrame) {
    const auto& c = GetParam();
    auto m = medium(c.path);
    int calls = 0;
    loadAndWait(m, &calls);
    ASSERT_TRUE(m->isReady);
    EXPECT_EQ(calls, 1);
    ASSERT_NE(m->swf, nullptr);
    ASSERT_NE(m->loader(), nullptr);
    EXPECT_EQ(m->loader()->content(), m->swf);
    // Extra frames give a root or timeline that was left playing the chance to move off frame 1,
    // which the checks below would notice.
    rt.runFrames(3);

    auto root = platform::as<MovieClip>(m->swf);
    EXPECT_EQ(root != nullptr, c.rootIsClip);
    if (root) {
        EXPECT_EQ(root->currentFrame(), 1);
        EXPECT_FALSE(root->isPlaying());
        EXPECT_EQ(root->soundTransform().volume, 0);
    } else {
        // A root that is no clip is not muted: its volume stays at 1, where a clip's is 0.
        EXPECT_EQ(m->swf->soundTransform().volume, 1);
    }
    if (!c.mainTimeline) {
        EXPECT_EQ(m->swfContent, nullptr);
        // Cases without a main timeline end here, so their cadre value of -1 is never looked at.
        return;
    }
    ASSERT_NE(m->swfContent, nullptr);
    EXPECT_EQ(m->swfContent->name(), c.mainTimeline);
    EXPECT_EQ(m->timeline(), m->swfContent);
    EXPECT_EQ(m->swfContent->currentFrame(), 1);
    EXPECT_FALSE(m->swfContent->isPlaying());
    auto cadre = m->swfContent->getChildByName("CADRE");
    if (c.cadre < 0) {
        EXPECT_EQ(cadre, nullptr);
    } else {
        ASSERT_NE(cadre, nullptr);
        EXPECT_EQ(cadre->visible(), c.cadre == 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Movies, LoadedMovie,
    ::testing::Values(LoadCase{"DATA/REC122/REC122_02/A_REC122_02/A_REC122_02.movie", true, "main", 0},
                      LoadCase{"DATA/REC122/REC122_02/A_REC122_02_MENU_REC/A_REC122_02_MENU_REC", true, "menu", 1},
                      LoadCase{"DATA/REC122/_COMMUN/SHARED.movie", true, nullptr, -1},
                      LoadCase{"DATA/_COMMUN/load_anim_cd/load_anim_cd.movie", false, nullptr, -1}));

TEST_F(MovieMedia, ALoadedMovieCallsBackAtOnceAndDestroyLetsItLoadAgain) {
    auto m = medium("DATA/REC122/REC122_02/A_REC122_02/A_REC122_02.movie");
    loadAndWait(m);
    // Holding the first root keeps it alive after destroy, so its parent can still be read and the
    // reloaded root cannot turn up at the same address.
    auto firstRoot = m->swf;
    int calls = 0;
    // No frame runs between this init and the check, so the callback must have run before init
    // returned.
    m->init([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(m->swf, firstRoot);
    EXPECT_TRUE(traces.contains("mediaSwf A_TEST is already loaded"));

    m->destroy();
    EXPECT_FALSE(m->isReady);
    EXPECT_EQ(m->loader(), nullptr);
    EXPECT_EQ(m->swf, nullptr);
    EXPECT_EQ(m->swfContent, nullptr);
    EXPECT_EQ(firstRoot->parent(), nullptr);

    loadAndWait(m);
    ASSERT_TRUE(m->isReady);
    EXPECT_NE(m->swf, firstRoot);
}

TEST_F(MovieMedia, InitsDuringOneLoadAreAllCalledBackOnce) {
    auto m = medium("DATA/REC122/REC122_02/A_REC122_02/A_REC122_02.movie");
    int first = 0, second = 0;
    m->init([&] { ++first; });
    m->init([&] { ++second; });
    rt.runFrames(5);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST_F(MovieMedia, DestroyWhileLoadingCancelsTheLoad) {
    auto m = medium("DATA/REC122/REC122_02/A_REC122_02/A_REC122_02.movie");
    int calls = 0;
    m->init([&] { ++calls; });
    // Destroyed before any frame has run, so the load is still pending, and its callback must be
    // dropped rather than delayed.
    m->destroy();
    rt.runFrames(5);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(m->isReady);
    EXPECT_EQ(m->swf, nullptr);

    // Same when the owner lets go of the medium while it loads.
    std::weak_ptr<MediaSwf> weak;
    {
        auto dropped = medium("DATA/REC122/REC122_02/A_REC122_02/A_REC122_02.movie");
        // The weak pointer shows whether the pending load holds the medium: once the block ends,
        // nothing in the test owns it, and it must be gone after the frames have run.
        weak = dropped;
        dropped->init([&] { ++calls; });
    }
    rt.runFrames(5);
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(calls, 0);
}

TEST_F(MovieMedia, AMissingFileSendsAnErrorNamingItAndNeverCallsBack) {
    auto m = medium("DATA/REC122/REC122_02/NOPE/NOPE");
    std::string error;
    // The listener goes on before init, so that the error cannot be missed whenever it is sent.
    m->on(platform::ErrorEvent::IO_ERROR, [&](platform::Event& e) {
        error = static_cast<platform::ErrorEvent&>(e).text();
    });
    int calls = 0;
    m->init([&] { ++calls; });
    rt.runFrames(5);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(m->isReady);
    // The path was given without an extension, and the error names the file with ".movie" added:
    // NOPE/NOPE is looked up as NOPE/NOPE.movie.
    EXPECT_NE(error.find("DATA/REC122/REC122_02/NOPE/NOPE.movie"), std::string::npos) << error;
    EXPECT_EQ(m->loader(), nullptr);
}

// A module object that a host put into a medium.
struct PlacedModule : platform::Sprite, engine::Destroyable {
    int destroyed = 0;
    void destroy() override {
        ++destroyed;
        // Thrown after the count is taken. The medium has to swallow it and still mute the module,
        // take it off the stage and clear its own reference.
        throw std::runtime_error("ignored");
    }
};

TEST_F(MovieMedia, DestroyEndsAModuleObjectPlacedInTheMediumAndTakesItOffTheDisplay) {
    auto m = medium("unused.movie");
    auto module = std::make_shared<PlacedModule>();
    rt.stage()->addChild(module);
    m->swf = module;
    m->destroy();
    EXPECT_EQ(module->destroyed, 1);
    EXPECT_EQ(module->parent(), nullptr);
    EXPECT_EQ(module->soundTransform().volume, 0);
    EXPECT_EQ(m->swf, nullptr);

    // A plain sprite has no destroy of its own to call, yet it must leave the display in the same
    // way.
    auto plain = std::make_shared<platform::Sprite>();
    rt.stage()->addChild(plain);
    m->swf = plain;
    m->destroy();
    EXPECT_EQ(plain->parent(), nullptr);
}

TEST_F(MovieMedia, AViewerPlaysToTheLastFrameAndReportsIt) {
    auto m = medium("DATA/REC122/REC122_02/A_REC122_02/A_REC122_02.movie");
    loadAndWait(m);
    auto zone = std::make_shared<platform::Sprite>();
    zone->setX(30);
    rt.stage()->addChild(zone);
    auto viewer = std::make_shared<engine::SwfViewer>(rt);
    viewer->zone = zone;
    viewer->setMedia(m);
    viewer->init();
    // The viewer puts the loader beside the zone, on the zone's parent, at the zone's x of 30 and
    // with the zone as its mask.
    EXPECT_EQ(m->loader()->parent(), rt.stage());
    EXPECT_EQ(m->loader()->x(), 30);
    EXPECT_EQ(m->loader()->mask(), zone);

    int shown = 0, completed = 0;
    viewer->on(engine::SwfViewer::SHOWN, [&](platform::Event&) { ++shown; });
    viewer->on(platform::Event::COMPLETE, [&](platform::Event&) { ++completed; });
    viewer->play(1);
    // Sent from within play, before any frame has run. The same call lifts the volume from the 0
    // that loading left to 1, and the end of the clip takes it back to 0.
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(m->swf->soundTransform().volume, 1);
    rt.runFrames(4);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(m->swf->soundTransform().volume, 0);
    EXPECT_TRUE(traces.contains("fin du clip: A_TEST"));

    viewer->goFrameAndPlay(std::string("NOWHERE"));
    EXPECT_TRUE(traces.contains("/!ERREUR : Frame NOWHERE non trouvée (A_TEST, "));
    auto root = platform::as<MovieClip>(m->swf);
    EXPECT_EQ(root->currentFrame(), 1);
    EXPECT_FALSE(root->isPlaying());

    viewer->clear();
    // Clearing takes the loader off the display and makes the viewer forget the medium, but does
    // not destroy it: the medium still has its loader.
    EXPECT_EQ(m->loader()->parent(), nullptr);
    EXPECT_EQ(viewer->media(), nullptr);
}

} // namespace
