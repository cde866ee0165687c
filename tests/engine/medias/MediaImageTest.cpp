/*
 * Loads images through `MediaImage` and checks when one becomes ready, how a failed load is
 * reported and how a chain of loads goes on. `init` only starts a load; nothing is settled until
 * the runtime delivers completions, through `drainCompletions` or by running frames, so the tests
 * do one of these before looking at `isReady`, `image` or the callback counts. Traces are captured
 * so that failures can be checked by id and path.
 */
#include "support/TestRuntime.h"
#include "engine/managers/MediasManager.h"
#include "engine/medias/MediaImage.h"
#include "platform/core/runtime/Runtime.h"
#include "platform/core/runtime/Trace.h"
#include "platform/render/ImageLoader.h"

#include <gtest/gtest.h>

using engine::MediaImage;

namespace {

class ImageMedia : public ::testing::Test {
protected:
    TestRuntime rt{{std::string(FIXTURES_DIR) + "/movies", 800, 600, 24}};
    platform::TraceCapture traces;

    // Built by hand instead of through the manager; paths are relative to the "movies" folder
    // given to the runtime.
    std::shared_ptr<MediaImage> medium(const std::string& path) {
        auto m = std::make_shared<MediaImage>(rt);
        m->id = "I_TEST";
        m->type = "png";
        m->path = path;
        return m;
    }
};

TEST_F(ImageMedia, IsReadyAfterItsLoadAndDrawnSmoothedWithOrWithoutACallback) {
    for (bool withCallback : {true, false}) {
        auto m = medium("images/red3x2.png");
        int calls = 0;
        if (withCallback) m->init([&] { ++calls; });
        else m->init();
        EXPECT_FALSE(m->isReady) << "the load completes on the frame loop";
        rt.drainCompletions();
        ASSERT_TRUE(m->isReady);
        EXPECT_EQ(calls, withCallback ? 1 : 0);
        auto picture = platform::as<platform::Bitmap>(m->image);
        ASSERT_NE(picture, nullptr);
        EXPECT_TRUE(picture->smoothing());
        EXPECT_EQ(picture->bitmapData()->width(), 3);
        EXPECT_EQ(picture->bitmapData()->height(), 2);
        // The loader's content and `image` are the same object, while `bitmap` stays empty for an
        // image loaded from a file.
        EXPECT_EQ(m->loader()->content(), picture);
        EXPECT_EQ(m->bitmap, nullptr);
    }
}

TEST_F(ImageMedia, AFileThatCannotBeReadIsTracedAndReportedAsAFailure) {
    // The last path climbs out of the runtime's folder and has to fail in the same way as the
    // other two.
    for (const char* path : {"images/absent.png", "images/broken.png", "../outside.png"}) {
        traces.clear();
        auto m = medium(path);
        int calls = 0;
        std::vector<std::string> errors;
        // The event is the only sign of failure the caller gets, as the `init` callback is not
        // run.
        m->on(platform::ErrorEvent::IO_ERROR, [&](platform::Event& e) {
            errors.push_back(static_cast<platform::ErrorEvent&>(e).text());
        });
        m->init([&] { ++calls; });
        rt.drainCompletions();
        // Gives a second report time to arrive, so that the count of one error means something.
        rt.runFrames(2);
        EXPECT_FALSE(m->isReady) << path;
        EXPECT_EQ(calls, 0) << path;
        EXPECT_EQ(m->image, nullptr) << path;
        ASSERT_EQ(errors.size(), 1u) << path;
        EXPECT_NE(errors[0].find(path), std::string::npos) << errors[0];
        EXPECT_TRUE(traces.contains("ioErrorHandler I_TEST")) << path;
        EXPECT_TRUE(traces.contains(path)) << path;
    }
}

// The second `init` takes the place of the first, whose callback is dropped even though the image
// does become ready.
TEST_F(ImageMedia, AnotherInitWhileOneLoadsCallsBackOnlyTheLastOne) {
    auto m = medium("images/red3x2.png");
    int first = 0, second = 0;
    m->init([&] { ++first; });
    m->init([&] { ++second; });
    rt.drainCompletions();
    EXPECT_TRUE(m->isReady);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(ImageMedia, ALoadChainGoesOnPastAnImageThatCannotBeRead) {
    engine::MediasManager store(rt);
    for (const char* id : {"I_LOST", "I_RED"}) {
        platform::Record entry{{"id", id}, {"type", "png"},
                               {"path", std::string(id) == "I_LOST" ? "images/lost.png" : "images/red3x2.png"}};
        store.addMedias(entry);
    }
    int calls = 0;
    // The unreadable image comes first, so the second loads only if the chain steps over the
    // failure.
    store.initMedias({"I_LOST", "I_RED"}, [&] { ++calls; });
    rt.runFrames(3);
    // The final callback runs once and does not tell that an image failed; `isReady` on each one
    // does.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(store.getMedias("I_LOST")->isReady);
    EXPECT_TRUE(store.getMedias("I_RED")->isReady);
    EXPECT_TRUE(traces.contains("images/lost.png"));
}

} // namespace
