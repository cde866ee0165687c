#include <cairo.h>
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Runs a program with its arguments (no shell); returns its exit status.
int runProgram(std::vector<std::string> args) {
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct Png {
    std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> surface{nullptr, cairo_surface_destroy};
    int width() const { return cairo_image_surface_get_width(surface.get()); }
    int height() const { return cairo_image_surface_get_height(surface.get()); }
    std::uint32_t rgb(int x, int y) const {
        auto* row = cairo_image_surface_get_data(surface.get()) + y * cairo_image_surface_get_stride(surface.get());
        return reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFF;
    }
};

} // namespace

TEST(MovieViewScreenshot, HeadlessRunWritesTheFrameAsAPng) {
    auto out = std::filesystem::temp_directory_path() / ("movie-view-shot-" + std::to_string(getpid()) + ".png");
    std::filesystem::remove(out);
    ASSERT_EQ(runProgram({BIN_DIR "/movie-view", CONTENT_DIR "/demo/demo.movie", "--headless", "--frames", "30",
                          "--screenshot", out.string()}),
              0);
    Png png;
    png.surface.reset(cairo_image_surface_create_from_png(out.c_str()));
    std::filesystem::remove(out);
    ASSERT_EQ(cairo_surface_status(png.surface.get()), CAIRO_STATUS_SUCCESS);
    ASSERT_EQ(png.width(), 800);
    ASSERT_EQ(png.height(), 600);

    // The demo's sky fills the top corner; the drawing has many colours.
    EXPECT_EQ(png.rgb(5, 5), 0x86CDEEu);
    std::set<std::uint32_t> colours;
    for (int y = 0; y < 600; y += 10)
        for (int x = 0; x < 800; x += 10) colours.insert(png.rgb(x, y));
    EXPECT_GT(colours.size(), 10u);
}

TEST(MovieViewScreenshot, AnUnwritableScreenshotIsAnError) {
    EXPECT_EQ(runProgram({BIN_DIR "/movie-view", CONTENT_DIR "/demo/demo.movie", "--headless", "--frames", "1",
                          "--screenshot", "/nonexistent-folder/shot.png"}),
              1);
}
