/*
 * Runs movie-view headless with --screenshot and checks its exit status and, where it succeeds,
 * the size and pixels of the PNG.
 */
#include "programs/ProgramRunSupport.h"

#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

using programtest::Png;

// Runs movie-view with its arguments; returns its exit status.
int movieView(const std::vector<std::string>& args) { return programtest::runBuiltProgram("movie-view", args).exitCode; }

} // namespace

TEST(MovieViewScreenshot, HeadlessRunWritesTheFrameAsAPng) {
    // The process id keeps test runs at the same time apart, and removing the file first means an
    // old picture cannot pass for a new one.
    auto out = std::filesystem::temp_directory_path() / ("movie-view-shot-" + std::to_string(getpid()) + ".png");
    std::filesystem::remove(out);
    ASSERT_EQ(movieView({CONTENT_DIR "/demo/demo.movie", "--headless", "--frames", "30",
                          "--screenshot", out.string()}),
              0);
    Png png(out);
    // Png read the pixels when it was constructed, so the file can go before a failing ASSERT
    // leaves the test.
    std::filesystem::remove(out);
    ASSERT_TRUE(png.ok());
    ASSERT_EQ(png.width(), 800);
    ASSERT_EQ(png.height(), 600);

    // The demo's sky fills the top corner; the drawing has many colours.
    EXPECT_EQ(png.rgb(5, 5), 0x86CDEEu);
    // Samples a grid of 80 by 60 points.
    std::set<std::uint32_t> colours;
    for (int y = 0; y < 600; y += 10)
        for (int x = 0; x < 800; x += 10) colours.insert(png.rgb(x, y));
    EXPECT_GT(colours.size(), 10u);
}

TEST(MovieViewScreenshot, AnUnwritableScreenshotIsAnError) {
    EXPECT_EQ(movieView({CONTENT_DIR "/demo/demo.movie", "--headless", "--frames", "1",
                          "--screenshot", "/nonexistent-folder/shot.png"}),
              1);
}
