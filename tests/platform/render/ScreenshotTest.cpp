/*
 * Renders whole scenes of shapes, masks, text, bitmaps and filters, and checks them in two ways.
 * Chosen pixels are tested first, each telling one rule of the renderer apart from its likely
 * mistakes, and then the full canvas is compared with a reference picture. Each test fills the
 * stage and calls render once before it reads the canvas. Positions are picked by hand from the
 * geometry, so moving an object means working out its sample points again.
 */
#include "support/TestRuntime.h"
#include "RenderTestSupport.h"

#include "platform/core/runtime/Runtime.h"
#include "platform/core/display/TextField.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Canvas pixels carry alpha in the top byte, whereas the fill colours passed to beginFill are
// plain 0xRRGGBB.
constexpr std::uint32_t RED = 0xFFFF0000, BLUE = 0xFF0000FF, WHITE = 0xFFFFFFFF;

// Draws at the local origin and places the shape with x and y, so that rotation and scale turn
// about its top-left corner.
ShapePtr rect(double x, double y, double w, double h, std::uint32_t rgb, double fillAlpha = 1) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(rgb, fillAlpha);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    s->setX(x);
    s->setY(y);
    return s;
}

struct Scene : ::testing::Test {
    TestRuntime rt{{FIXTURES_DIR, 200, 150, 24}};
    // Built from rt, so it must be declared after it. The size repeats that of the runtime's
    // stage.
    StageCanvas canvas{rt, 200, 150};
    void render() { canvas.render(*rt.stage()); }
};

} // namespace

TEST_F(Scene, ShapesWithTransformsAndAlpha) {
    auto& stage = rt.stage();
    stage->addChild(rect(10, 10, 40, 30, 0xFF0000));
    auto rotated = rect(100, 20, 40, 20, 0x00AA00);
    rotated->setRotation(45);
    rotated->setScaleX(1.5);
    stage->addChild(rotated);
    auto circle = std::make_shared<Shape>();
    circle->graphics().lineStyle(3, 0x000000);
    circle->graphics().beginFill(0xFFCC00);
    circle->graphics().drawCircle(0, 0, 20);
    circle->graphics().endFill();
    circle->setX(160);
    circle->setY(40);
    stage->addChild(circle);
    // Two overlapping squares faded together: the overlap is no darker.
    auto group = std::make_shared<Sprite>();
    group->addChild(rect(0, 0, 50, 50, 0x0000FF));
    group->addChild(rect(25, 25, 50, 50, 0x0000FF));
    group->setX(20);
    group->setY(70);
    // The alpha applies to the group as one picture. Half blue over white gives about 0x7F7FFF
    // everywhere; fading each square separately would let less white through where they overlap.
    group->setAlpha(0.5);
    stage->addChild(group);
    auto hidden = rect(120, 90, 60, 50, 0x000000);
    hidden->setVisible(false);
    stage->addChild(hidden);
    render();

    EXPECT_EQ(canvas.pixel(30, 25), RED);
    EXPECT_EQ(canvas.pixel(5, 5), WHITE);
    // With the group at (20, 70), these are its local points (10, 10), inside the first square
    // only, and (40, 40), inside both.
    std::uint32_t single = canvas.pixel(30, 80), overlap = canvas.pixel(60, 110);
    EXPECT_LE(colorDistance(single, overlap), 2);
    EXPECT_LE(colorDistance(single, 0xFF7F7FFF), 2);
    // The hidden rectangle spans 120..180 by 90..140, so this point would be black if it were
    // drawn.
    EXPECT_EQ(canvas.pixel(150, 115), WHITE) << "hidden objects draw nothing";
    EXPECT_TRUE(matchesReference(canvas, "shapes.png"));
}

TEST_F(Scene, MaskClipsToItsDrawnAreaAndIsNotDrawn) {
    auto& stage = rt.stage();
    auto stripes = std::make_shared<Sprite>();
    // Stripes are 10 wide and start every 20 pixels, even ones blue and odd ones red. So x = 85
    // lies in stripe 4, blue, and x = 105 in stripe 5, red.
    for (int i = 0; i < 10; ++i) stripes->addChild(rect(i * 20, 0, 10, 150, i % 2 ? 0xFF0000 : 0x0000FF));
    stage->addChild(stripes);
    auto mask = std::make_shared<Shape>();
    mask->graphics().beginFill(0x00FF00);
    mask->graphics().drawCircle(100, 75, 50);
    mask->graphics().endFill();
    stage->addChild(mask);
    // A hidden mask still masks.
    mask->setVisible(false);
    stripes->setMask(mask);
    render();

    // Stripe 0 covers this point and would show blue without the mask.
    EXPECT_EQ(canvas.pixel(5, 5), WHITE) << "outside the mask";
    EXPECT_EQ(canvas.pixel(85, 75), BLUE) << "inside the mask";
    EXPECT_EQ(canvas.pixel(105, 75), RED);
    // At x = 105 the circle's upper edge is at 75 - sqrt(50 * 50 - 5 * 5), about 25.3, so y = 22
    // is outside and y = 28 inside. Both lie in a red stripe, so only the mask decides.
    EXPECT_EQ(canvas.pixel(105, 22), WHITE) << "just outside the circle";
    EXPECT_EQ(canvas.pixel(105, 28), RED) << "just inside the circle";
    EXPECT_TRUE(matchesReference(canvas, "mask.png"));
}

TEST_F(Scene, TextAlignmentAndWrapping) {
    auto& stage = rt.stage();
    const char* aligns[] = {"left", "center", "right"};
    for (int i = 0; i < 3; ++i) {
        auto tf = std::make_shared<TextField>();
        TextFormat f;
        f.font = "DejaVu Sans";
        f.size = 12;
        f.align = aligns[i];
        tf->setDefaultTextFormat(f);
        tf->setText(aligns[i]);
        tf->setBoxSize(190, 18);
        tf->setX(5);
        // Fields 18 high start at 5, 25 and 45, so the last ends at 63, above the wrapped field at
        // 66. The border makes the box visible against which the alignment is judged.
        tf->setY(5 + i * 20);
        tf->setBorder(true);
        stage->addChild(tf);
    }
    auto wrapped = std::make_shared<TextField>();
    TextFormat f;
    f.font = "DejaVu Sans";
    f.size = 11;
    wrapped->setDefaultTextFormat(f);
    wrapped->setWordWrap(true);
    wrapped->setMultiline(true);
    wrapped->setBoxSize(120, 80);
    wrapped->setHtmlText("A long line that <b>wraps</b> in the <font color=\"#CC0000\">box</font> below.");
    wrapped->setX(5);
    wrapped->setY(66);
    stage->addChild(wrapped);
    render();

    // The text has no line break of its own, so more than one line can only come from wrapping.
    EXPECT_GT(wrapped->numLines(), 1);
    EXPECT_TRUE(matchesReference(canvas, "text.png"));
}

TEST_F(Scene, BitmapScaledWithAndWithoutSmoothing) {
    auto checker = std::make_shared<BitmapData>(4, 4, false, 0xFFFFFFFF);
    // Cells whose x + y is even are light blue, which puts that colour in the top-left corner.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) checker->setPixel32(x, y, (x + y) % 2 ? 0xFF000000 : 0xFF00C0FF);
    auto& stage = rt.stage();
    auto sharp = std::make_shared<Bitmap>(checker, false);
    sharp->setScaleX(20);
    sharp->setScaleY(20);
    sharp->setX(10);
    sharp->setY(30);
    stage->addChild(sharp);
    auto smooth = std::make_shared<Bitmap>(checker, true);
    smooth->setScaleX(20);
    smooth->setScaleY(20);
    smooth->setX(110);
    smooth->setY(30);
    stage->addChild(smooth);
    render();

    // Without smoothing the cell edges stay hard; with it they blend.
    EXPECT_EQ(canvas.pixel(29, 40), 0xFF00C0FF);
    EXPECT_EQ(canvas.pixel(30, 40), 0xFF000000);
    // The smoothed copy starts at (110, 30), so four cells meet here. The pixel must be clearly
    // distant from both colours, not just a slightly tinted one of them.
    std::uint32_t blended = canvas.pixel(130, 50);
    EXPECT_GT(colorDistance(blended, 0xFF000000), 20);
    EXPECT_GT(colorDistance(blended, 0xFF00C0FF), 20);
    EXPECT_TRUE(matchesReference(canvas, "bitmap.png"));
}

TEST_F(Scene, GlowAndBevelFilters) {
    auto& stage = rt.stage();
    // Red is the weakest channel of this fill, so red above green outside the shape can only come
    // from the glow.
    auto glowing = rect(30, 40, 50, 50, 0x3366CC);
    GlowFilter glow;
    glow.color = 0xFF0000;
    glow.blurX = glow.blurY = 12;
    glowing->setFilters({glow});
    stage->addChild(glowing);
    auto bevelled = rect(120, 40, 50, 50, 0x888888);
    BevelFilter bevel;
    bevel.distance = 4;
    bevel.blurX = bevel.blurY = 4;
    bevelled->setFilters({bevel});
    stage->addChild(bevelled);
    render();

    // The glow reaches out of the shape; the bevel lights the top-left edge
    // and darkens the bottom-right one, inside the shape.
    std::uint32_t nearGlow = canvas.pixel(27, 65);
    EXPECT_GT((nearGlow >> 16) & 0xff, (nearGlow >> 8) & 0xff);
    EXPECT_NE(nearGlow, WHITE);
    EXPECT_EQ(canvas.pixel(5, 5), WHITE);
    // The square spans x = 120 to 170, so these lie just inside its left and right edges. The fill
    // is an even grey of 0x88, so one channel is enough to see lighter or darker.
    std::uint32_t lit = canvas.pixel(122, 65), dark = canvas.pixel(167, 65);
    EXPECT_GT(lit & 0xff, 0x88u);
    EXPECT_LT(dark & 0xff, 0x88u);
    EXPECT_EQ(canvas.pixel(118, 65), WHITE) << "an inner bevel stays inside";
    EXPECT_TRUE(matchesReference(canvas, "filters.png"));
}
