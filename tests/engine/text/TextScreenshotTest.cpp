#include "engine/TextsEngineTest.h"

#include "engine/text/Subtitles.h"
#include "engine/typeargument/CommentObject.h"
#include "engine/text/TextBloc.h"
#include "platform/render/RenderTestSupport.h"
#include "tools/GlobalesFunctions.h"

#include <gtest/gtest.h>

using namespace enginetest;
using platform::Record;
using platform::Value;

namespace {

// Pixels of the canvas inside the rectangle that satisfy the test.
template <class Test>
int countPixels(const platform::StageCanvas& canvas, int x0, int y0, int x1, int y1, Test test) {
    int n = 0;
    for (int y = std::max(0, y0); y < std::min(canvas.height(), y1); ++y)
        for (int x = std::max(0, x0); x < std::min(canvas.width(), x1); ++x)
            if (test(canvas.pixel(x, y))) ++n;
    return n;
}

bool darkerThan(std::uint32_t argb, int level) {
    return int((argb >> 16) & 0xff) < level && int((argb >> 8) & 0xff) < level && int(argb & 0xff) < level;
}

using TextScreenshots = TextsEngineTest;

} // namespace

TEST_F(TextScreenshots, TextBlocsLaidOutFromAModelAndFromStyles) {
    platform::StageCanvas canvas(rt, 800, 600);
    auto scene = std::make_shared<platform::Sprite>();
    layer("content")->addChild(scene);
    tools::RectangleOptions r;
    r.color = 0xCC0000;
    r.w = 320;
    r.h = 90;
    auto model = tools::GlobalesFunctions::createRectangle(r);
    model->setName("texte_LM00");
    model->setVisible(true);
    model->setX(40);
    model->setY(60);
    scene->addChild(model);

    // A caption in place of its model: KidPrintMT 28 bold, white, centred on it.
    Record caption{{"id", "LM00"}, {"parent", Value(scene)}, {"style", Record{{"backgroundColor", "0x336699"},
                                                                             {"backgroundOpacity", 1},
                                                                             {"paddingLeft", 6}, {"paddingTop", 4}}}};
    auto lm = engine->showLM(caption);
    // The data file's percent opacity (50, from the style "LM02" that the
    // text names) over the group's blue, with rounded corners; italic and
    // underlined.
    Record half{{"id", "LM03"}, {"x", 450}, {"y", 80},
                {"style", Record{{"paddingLeft", 14}, {"paddingTop", 10}, {"borderCornus", 8}, {"color", "0x000000"},
                                 {"fontSize", 22}}}};
    auto halfBloc = engine->showTextBloc(half);
    // A title wrapped at 300 pixels, and a bubble over a reference.
    Record title{{"text", "Le galop du petit poney§à travers les prés fleuris"},
                 {"style", Record{{"fontFamily", "Comic Sans MS"}, {"fontSize", 26}, {"color", "0x1B3A5C"},
                                  {"width", 300}, {"bold", true}}},
                 {"x", 40}, {"y", 260}};
    engine->showTextBloc(title);
    auto reference = tools::GlobalesFunctions::createRectangle(r);
    reference->setVisible(true);
    reference->setX(500);
    reference->setY(420);
    reference->setScaleX(0.5);
    layer("content")->addChild(reference);
    Record bubble{{"id", "IB00"}, {"reference", Value(reference)}, {"position", 12},
                  {"style", Record{{"paddingLeft", 8}, {"paddingTop", 4}}}};
    engine->showIB(bubble);
    canvas.render(*rt.stage());

    EXPECT_FALSE(model->visible());
    // The caption's padding is opaque blue; the 50 % background is half blue over white.
    EXPECT_LE(colorDistance(canvas.pixel(int(lm->x()) - 3, int(lm->y() + lm->height() / 2)), 0xFF336699), 2);
    const int hx = int(halfBloc->x()) - 7, hy = int(halfBloc->y() + halfBloc->height() / 2);
    EXPECT_LE(colorDistance(canvas.pixel(hx, hy), 0xFF99B2CC), 3) << "opacity \"50\" is 0.5";
    // Text is drawn in each bloc: white glyphs on the caption, dark ones on the title.
    EXPECT_GT(countPixels(canvas, int(lm->x()), int(lm->y()), int(lm->x() + lm->width()), int(lm->y() + lm->height()),
                          [](std::uint32_t p) { return !darkerThan(p, 0xF0); }),
              50);
    EXPECT_GT(countPixels(canvas, 40, 260, 340, 360, [](std::uint32_t p) { return darkerThan(p, 0x80); }), 200);
    EXPECT_TRUE(matchesReference(canvas, "engine_textblocs.png"));
    saveScreenshot(canvas, "engine_textblocs.png");
}

TEST_F(TextScreenshots, TheSubtitleBandShowsTheCommentsTextInsideIt) {
    platform::StageCanvas canvas(rt, 800, 600, 0x88AA66);
    auto band = engine->config()->subtitlesBloc;
    band->setVisible(true);
    // A spoken comment of the module, half-way through: its subtitle is on.
    engine::CommentObject comment;
    comment.code = "00";
    ASSERT_TRUE(engine->playComment(comment));
    rt.advanceBy(700);
    canvas.render(*rt.stage());

    const int top = int(band->background()->y());
    EXPECT_GT(top, 450);
    EXPECT_LT(top, 560);
    // The strip darkens the background at 0.4 black; above it the stage is untouched.
    EXPECT_LE(colorDistance(canvas.pixel(5, 595), 0xFF52663D), 2);
    EXPECT_EQ(canvas.pixel(5, top - 2), 0xFF88AA66u);
    // White text, all of it inside the band.
    EXPECT_GT(countPixels(canvas, 100, top, 800, 600, [](std::uint32_t p) { return !darkerThan(p, 0xF0); }), 300);
    EXPECT_EQ(countPixels(canvas, 0, 0, 800, top, [](std::uint32_t p) { return !darkerThan(p, 0xF0); }), 0);
    EXPECT_TRUE(matchesReference(canvas, "engine_subtitles.png"));
    // The comment's end takes the subtitle away.
    rt.advanceBy(1500);
    platform::StageCanvas after(rt, 800, 600, 0x88AA66);
    after.render(*rt.stage());
    EXPECT_EQ(after.pixel(5, 595), 0xFF88AA66u);
    saveScreenshot(canvas, "engine_subtitles.png");
}
