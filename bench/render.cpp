// One full 800x600 frame of a typical scene: 50 vector shapes, 5 text
// fields, 5 bitmaps, one mask and alpha on a few objects.
#include "support/TestRuntime.h"
#include "platform/core/runtime/Runtime.h"
#include "platform/core/display/TextField.h"
#include "platform/render/StageCanvas.h"

#include <benchmark/benchmark.h>

using namespace platform;

namespace {

// Builds the display tree once, then times repeated draws of it, so the timed loop covers
// rendering and not construction. buildScene hangs everything on the runtime's stage: a
// background, a layer of shapes, the bitmaps, the text fields and a mask for the layer.
// BM_RenderFrame owns the runtime and the canvas and draws once before timing starts. The loop
// changes nothing in the tree between two draws.
void buildScene(Stage& stage) {
    auto background = std::make_shared<Shape>();
    background->graphics().beginFill(0x88CCEE);
    background->graphics().drawRect(0, 0, 800, 600);
    background->graphics().endFill();
    stage.addChild(background);

    auto layer = std::make_shared<Sprite>();
    stage.addChild(layer);
    for (int i = 0; i < 49; ++i) {
        auto s = std::make_shared<Shape>();
        auto& g = s->graphics();
        g.lineStyle(2, 0x333333);
        // The factor runs from 1 to 7. At 6 and 7 the blue part carries into green (7 gives
        // 0x70E150), but the product still fits in 24 bits.
        g.beginFill(0x102030u * std::uint32_t(i % 7 + 1));
        if (i % 3 == 0)
            g.drawCircle(0, 0, 30);
        else if (i % 3 == 1)
            g.drawRoundRect(-30, -20, 60, 40, 12);
        else {
            g.moveTo(-30, 20);
            g.curveTo(0, -40, 30, 20);
            g.lineTo(-30, 20);
        }
        g.endFill();
        // Ten columns by five rows: i = 48 lands in column 8, row 4, at (664, 500).
        s->setX(40 + (i % 10) * 78);
        s->setY(60 + (i / 10) * 110);
        s->setRotation(i * 7);
        if (i % 8 == 0) s->setAlpha(0.6);
        layer->addChild(s);
    }

    auto pixels = std::make_shared<BitmapData>(64, 64, true, 0);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) pixels->setPixel32(x, y, 0xFF000000u | std::uint32_t(x * 4 << 16 | y * 4 << 8));
    for (int i = 0; i < 5; ++i) {
        auto b = std::make_shared<Bitmap>(pixels, i % 2 == 0);
        b->setX(20 + i * 150);
        b->setY(480);
        b->setScaleX(1.5);
        b->setScaleY(1.5);
        if (i == 4) b->setAlpha(0.5);
        stage.addChild(b);
    }

    for (int i = 0; i < 5; ++i) {
        auto tf = std::make_shared<TextField>();
        TextFormat f;
        f.font = "DejaVu Sans";
        f.size = 16;
        f.align = "center";
        tf->setDefaultTextFormat(f);
        tf->setWordWrap(true);
        tf->setBoxSize(300, 60);
        tf->setText("Il était une fois un petit renard qui voulait voir la mer.");
        tf->setX(20 + (i % 2) * 400);
        tf->setY(10 + i * 90);
        stage.addChild(tf);
    }

    // A round window onto the shapes.
    auto mask = std::make_shared<Shape>();
    mask->graphics().beginFill(0);
    mask->graphics().drawCircle(400, 250, 220);
    mask->graphics().endFill();
    stage.addChild(mask);
    // Only the layer is masked; the background, bitmaps and text fields are its siblings on the
    // stage and stay whole.
    layer->setMask(mask);
}

void BM_RenderFrame(benchmark::State& state) {
    TestRuntime rt({FIXTURES_DIR, 800, 600, 24});
    buildScene(*rt.stage());
    StageCanvas canvas(rt, 800, 600);
    canvas.render(*rt.stage()); // fonts and layouts warm
    for (auto _ : state) {
        canvas.render(*rt.stage());
        // Keeps the compiler from treating the drawn pixels as unused.
        benchmark::DoNotOptimize(canvas.data());
    }
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
