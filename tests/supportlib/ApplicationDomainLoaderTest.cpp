/*
 * Loads movies, images and refused paths through an ApplicationDomainLoader and checks which
 * notices come back. The fixture's load() collects the notices of one load as texts and keeps the
 * loader in `last`, so that a test can look at the content and path afterwards. The answers are
 * expected while frames run, so each check follows a few frames of the runtime.
 */
#include "support/TestRuntime.h"
#include "platform/core/runtime/Runtime.h"
#include "supportlib/utils/ApplicationDomainLoader.h"

#include <gtest/gtest.h>

using namespace supportlib;
using namespace platform;

namespace {

struct LoaderTest : ::testing::Test {
    TestRuntime rt{{std::string(FIXTURES_DIR) + "/movies", 800, 600, 24}};
    // Loads and runs the frame loop until the load has answered.
    std::vector<std::string> load(const std::string& path, ApplicationDomainLoaderPtr loader = nullptr) {
        // Without a loader given, each call gets a fresh one, so no listener or content of an
        // earlier load mixes in.
        if (!loader) loader = std::make_shared<ApplicationDomainLoader>(rt);
        std::vector<std::string> notices;
        for (const char* type : {Event::INIT, Event::COMPLETE, ErrorEvent::IO_ERROR})
            loader->on(type, [&notices](Event& e) {
                auto* error = dynamic_cast<ErrorEvent*>(&e);
                // An error becomes "ioError: " and its text; the other notices stay the bare type.
                notices.push_back(e.type() + (error ? ": " + error->text() : ""));
            });
        loader->load(path);
        rt.runFrames(3);
        last = loader;
        return notices;
    }
    ApplicationDomainLoaderPtr last;
};

} // namespace

TEST_F(LoaderTest, MoviesAndImagesLoadThroughTheFileLayer) {
    auto notices = load("valid.movie");
    ASSERT_FALSE(notices.empty());
    EXPECT_EQ(notices.front(), "init");
    EXPECT_EQ(notices.back(), "complete");
    EXPECT_TRUE(last->content());

    // An image answers with "complete" alone, whereas a movie sends "init" first.
    EXPECT_EQ(load("images/red3x2.png"), std::vector<std::string>{"complete"});
    EXPECT_TRUE(last->content());
    EXPECT_EQ(last->numChildren(), 1);
}

TEST_F(LoaderTest, AddressesAndOtherFilesAreRefused) {
    for (const char* path : {"http://example.org/valid.movie", "file:/etc/passwd.png", "https://x/y.png",
                             "C:/valid.movie", "notes.txt", "valid.movie.txt"}) {
        auto notices = load(path);
        ASSERT_EQ(notices.size(), 1u) << path;
        EXPECT_EQ(notices[0].rfind("ioError: ", 0), 0u) << notices[0];
        EXPECT_NE(notices[0].find(path), std::string::npos) << notices[0];
        EXPECT_FALSE(last->content());
    }
    // The path leads back into the same folder, yet climbing out of it is enough for a refusal.
    auto outside = load("../movies/valid.movie");
    ASSERT_EQ(outside.size(), 1u);
    EXPECT_EQ(outside[0].rfind("ioError: ", 0), 0u) << outside[0];
}

TEST_F(LoaderTest, NoQueryIsAppendedToAMovie) {
    load("valid.movie");
    EXPECT_EQ(last->path(), "valid.movie");
}

TEST_F(LoaderTest, ANewLoadCancelsTheOneBefore) {
    auto loader = std::make_shared<ApplicationDomainLoader>(rt);
    // This load would end in an ioError; the listeners join in load() below, so a late answer from
    // it would show among the notices.
    loader->load("http://refused.example/a.movie");
    auto notices = load("images/red3x2.png", loader);
    EXPECT_EQ(notices, std::vector<std::string>{"complete"});
}
