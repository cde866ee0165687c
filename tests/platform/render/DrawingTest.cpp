/*
 * Renders tiny scenes on a 100 by 100 stage and checks single pixels of the result. Tests build
 * display objects, add them to the runtime's stage and then render it to a canvas or to a PNG; one
 * draws straight into a bitmap instead. The image loader is driven through the same runtime: a
 * load only reports its outcome once a frame has been run, so runFrames has to follow load.
 * GoogleTest builds a new fixture for each test, so no stage content carries over.
 */
#include "support/TestRuntime.h"
#include "RenderTestSupport.h"

#include "platform/core/runtime/Runtime.h"
#include "platform/render/ImageLoader.h"

#include <gtest/gtest.h>

#include <set>

using namespace platform;

namespace {

ShapePtr disc(double cx, double cy, double r, std::uint32_t rgb) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(rgb);
    s->graphics().drawCircle(cx, cy, r);
    s->graphics().endFill();
    return s;
}

struct Drawing : ::testing::Test {
    TestRuntime rt{{FIXTURES_DIR, 100, 100, 24}};
    // Declared after rt because members are initialised in declaration order and this one is
    // obtained from the runtime.
    CairoRenderService& service = CairoRenderService::in(rt);
};

} // namespace

TEST_F(Drawing, StageQualitySetsTheAntialiasing) {
    rt.stage()->addChild(disc(50, 50, 30, 0x000000));
    StageCanvas canvas(rt, 100, 100);
    // Counts the distinct colours on the whole canvas. A hard-edged black disc on the plain
    // background gives exactly two, and smoothing adds shades between them. The set is rebuilt on
    // each call, so the second count does not include colours of the first render.
    auto colours = [&] {
        std::set<std::uint32_t> seen;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) seen.insert(canvas.pixel(x, y));
        return seen.size();
    };
    rt.stage()->setQuality("low");
    canvas.render(*rt.stage());
    EXPECT_EQ(colours(), 2u) << "low quality: hard edges";
    rt.stage()->setQuality("high");
    canvas.render(*rt.stage());
    EXPECT_GT(colours(), 4u) << "high quality: smoothed edges";
}

TEST_F(Drawing, DrawIntoBitmapUsesTheMatrixAndIgnoresTheSourcesOwnPlace) {
    auto source = std::make_shared<Sprite>();
    source->graphics().beginFill(0x00FF00);
    source->graphics().drawRect(0, 0, 10, 10);
    source->graphics().endFill();
    source->setX(500);
    source->setAlpha(0.2);
    auto data = std::make_shared<BitmapData>(40, 40, true, 0);
    // Scale 2 and offset 5 map the 0..10 square to 5..25, so pixels 4 and 26 stay clear while 6
    // and 24 are filled. Applying the source's x of 500 would push it off the 40 pixel bitmap, and
    // its alpha of 0.2 would show in the top byte.
    data->draw(*source, Matrix{2, 0, 0, 2, 5, 5});
    EXPECT_EQ(data->getPixel32(4, 4), 0u);
    EXPECT_EQ(data->getPixel32(6, 6), 0xFF00FF00u);
    EXPECT_EQ(data->getPixel32(24, 24), 0xFF00FF00u);
    EXPECT_EQ(data->getPixel32(26, 26), 0u);
}

TEST_F(Drawing, DegenerateAndBrokenObjectsAreSkipped) {
    auto& stage = rt.stage();
    auto flat = disc(50, 50, 30, 0xFF0000);
    // A zero scale gives a matrix without an inverse. Cairo answers such a matrix with an error
    // that sticks to the context and silences later drawing, which is why a good disc follows.
    flat->setScaleX(0);
    stage->addChild(flat);
    auto gone = std::make_shared<BitmapData>(10, 10, false, 0xFF0000FF);
    gone->dispose();
    stage->addChild(std::make_shared<Bitmap>(gone));
    auto empty = std::make_shared<Bitmap>();
    stage->addChild(empty);
    // An object drawn after them still shows: the context is not broken.
    stage->addChild(disc(80, 80, 10, 0x0000FF));
    StageCanvas canvas(rt, 100, 100);
    canvas.render(*stage);
    // The centre of the flattened disc must show the background, not red.
    EXPECT_EQ(canvas.pixel(50, 50), 0xFFFFFFFF);
    EXPECT_EQ(canvas.pixel(80, 80), 0xFF0000FF);
}

TEST_F(Drawing, ScreenshotIsAPngOfTheStage) {
    rt.stage()->addChild(disc(50, 50, 20, 0x0000FF));
    auto path = std::filesystem::temp_directory_path() / "render-screenshot-test.png";
    writeScreenshot(rt, path);
    // On failure cairo returns a surface in an error state, not null, so the status has to be
    // asserted before the pixels are touched.
    SurfacePtr png(cairo_image_surface_create_from_png(path.c_str()));
    ASSERT_EQ(cairo_surface_status(png.get()), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(png.get()), 100);
    // The stride is in bytes, so row 50 is found on the byte pointer before the cast to 32-bit
    // pixels.
    auto* px = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(png.get()) +
                                                      50 * cairo_image_surface_get_stride(png.get()));
    EXPECT_EQ(px[50], 0xFF0000FFu);
    std::filesystem::remove(path);
    EXPECT_THROW(writeScreenshot(rt, "/nonexistent-dir/x.png"), std::runtime_error);
}

TEST_F(Drawing, ImageLoaderCompletesOnTheFrameLoop) {
    auto loader = std::make_shared<ImageLoader>(rt);
    int completes = 0;
    loader->on(Event::COMPLETE, [&](Event&) { ++completes; });
    loader->load("render/small.png");
    // The listener must not run inside load itself.
    EXPECT_EQ(completes, 0) << "asynchronous";
    rt.runFrames(1);
    ASSERT_EQ(completes, 1);
    ASSERT_TRUE(loader->content());
    EXPECT_EQ(loader->content()->bitmapData()->width(), 6);
    EXPECT_EQ(loader->content()->bitmapData()->getPixel32(0, 0), 0xFFFF0000u);
    EXPECT_EQ(loader->numChildren(), 1);
    EXPECT_EQ(loader->width(), 6);

    // A second load replaces the first; an earlier one still pending is dropped.
    loader->load("render/broken.png");
    loader->load("render/small.png");
    // Starting a load clears the old content at once. The count then goes from 1 to 2, not 3, and
    // one child remains, so the new image took the old one's place.
    EXPECT_FALSE(loader->content());
    rt.runFrames(1);
    EXPECT_EQ(completes, 2);
    EXPECT_EQ(loader->numChildren(), 1);
}

TEST_F(Drawing, ImageLoaderErrorsNameTheFile) {
    for (const char* path : {"render/broken.png", "render/missing.png", "../outside.png"}) {
        auto loader = std::make_shared<ImageLoader>(rt);
        std::string error;
        // The listener is handed a plain Event, so the cast relies on IO_ERROR being dispatched as
        // an ErrorEvent.
        loader->on(ErrorEvent::IO_ERROR, [&](Event& e) { error = static_cast<ErrorEvent&>(e).text(); });
        loader->load(path);
        rt.runFrames(1);
        // If no event came, the error is still empty and the search fails too, so silence does not
        // pass.
        EXPECT_NE(error.find(path), std::string::npos) << error;
        EXPECT_FALSE(loader->content());
    }
}
