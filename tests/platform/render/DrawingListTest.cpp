// A canvas that draws only when the drawing list changed, side by side with
// one that draws every frame: both must show the same pixels after every
// change, and the first must skip the frames that change nothing.
#include "support/TestRuntime.h"
#include "RenderTestSupport.h"

#include "platform/core/display/TextField.h"
#include "platform/core/runtime/Runtime.h"
#include "platform/render/FontRegistry.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <vector>

using namespace platform;

namespace {

// Two canvases show one stage: `plain` is drawn with render() after each step, `skipping` with
// renderIfChanged(), and samePixels() compares the results. SkippingCanvas builds the stage in
// SetUp() and offers changes(), a table of named edits that one test applies in order and another
// at random. The edits act on the same objects and add up, so each starts from what the earlier
// ones left. The last test uses no canvas and compares recorded DrawingLists directly.
constexpr int W = 120, H = 90;

// The rectangle is drawn at the shape's own origin and placed through x and y, so its graphics can
// be assigned to another object without bringing the position along.
ShapePtr box(double x, double y, double w, double h, std::uint32_t rgb) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(rgb);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    s->setX(x);
    s->setY(y);
    return s;
}

// The font need not be known yet: `label` is built with its font name before SetUp() adds the
// description of that font.
TextFieldPtr text(const std::string& t, const std::string& font, double x, double y) {
    auto tf = std::make_shared<TextField>();
    TextFormat f;
    f.font = font;
    f.size = 14;
    tf->setDefaultTextFormat(f);
    tf->setText(t);
    tf->setBoxSize(70, 24);
    tf->setX(x);
    tf->setY(y);
    return tf;
}

// Compares row by row, each canvas with its own stride, over the W * 4 = 480 bytes that hold
// pixels; padding at the end of a row is left out. Both canvases must be W by H.
bool samePixels(const StageCanvas& a, const StageCanvas& b) {
    for (int y = 0; y < H; ++y)
        if (std::memcmp(a.data() + y * a.stride(), b.data() + y * b.stride(), W * 4) != 0) return false;
    return true;
}

// A stage with every kind of thing the renderer draws: drawing lists, a
// bitmap, text (one in a font registered later, one input field), a group
// with alpha, a mask with a hidden child, a filter.
struct SkippingCanvas : ::testing::Test {
    TestRuntime rt{{FIXTURES_DIR, W, H, 24}};
    CairoRenderService& service = CairoRenderService::in(rt);
    // Both canvases share one runtime, and so the same fonts and stage; only the way they are
    // drawn differs.
    StageCanvas skipping{rt, W, H}, plain{rt, W, H};

    ShapePtr background = box(0, 0, W, H, 0xDDEEFF);
    SpritePtr group = std::make_shared<Sprite>();
    ShapePtr disc = std::make_shared<Shape>();
    BitmapDataPtr pixels = std::make_shared<BitmapData>(16, 16, true, 0xFF3366CC);
    BitmapPtr picture = std::make_shared<Bitmap>(pixels);
    TextFieldPtr label = text("Bonjour", "Test Later Face", 40, 4);
    TextFieldPtr input = text("", "DejaVu Sans", 4, 60);
    SpritePtr masked = std::make_shared<Sprite>();
    SpritePtr maskShape = std::make_shared<Sprite>();
    // Inside the mask this child covers stage x 95 to 115 and y 45 to 65, beside the 30-wide
    // ellipse that starts at x 65. Showing it therefore uncovers more of `masked`, which reaches
    // to x 110.
    ShapePtr maskHidden = box(30, 0, 20, 20, 0);
    SpritePtr glowing = std::make_shared<Sprite>();
    SpritePtr outlined = std::make_shared<Sprite>();

    // The fixed seed repeats the same choices on each run with the same standard library, so a
    // failing step can be reproduced. Each test has its own fixture and starts the sequence
    // afresh.
    std::mt19937 random{20261229};

    void SetUp() override {
        // Only described here, not registered: the "font registered" change can do that later,
        // while `label` is already on the stage.
        rt.services().fonts().addDescription({"Test Later Face", "Liberation Mono", "fonts-liberation2"});
        label->setEmbedFonts(true);
        input->setType(TextField::Type::Input);
        input->setBorder(true);
        disc->graphics().beginFill(0xCC2200);
        disc->graphics().drawCircle(10, 10, 9);
        disc->graphics().endFill();
        group->addChild(disc);
        group->addChild(picture);
        picture->setX(24);
        group->setAlpha(0.7);
        group->setX(4);
        group->setY(30);
        masked->addChild(box(0, 0, 50, 30, 0x22AA44));
        masked->setX(60);
        masked->setY(40);
        maskShape->graphics().beginFill(0);
        maskShape->graphics().drawEllipse(0, 0, 30, 20);
        maskShape->graphics().endFill();
        maskShape->addChild(maskHidden);
        maskHidden->setVisible(false);
        maskShape->setX(65);
        maskShape->setY(45);
        masked->setMask(maskShape);
        glowing->addChild(box(0, 0, 12, 12, 0xFFCC00));
        glowing->setX(95);
        glowing->setY(8);
        glowing->setFilters({GlowFilter{0x0000FF, 1, 4, 4, 2}});
        // Faded with a child, its stroke and fill fade together; alone, each on its own.
        outlined->graphics().lineStyle(6, 0x000000);
        outlined->graphics().beginFill(0xFF00FF);
        outlined->graphics().drawRect(0, 0, 14, 14);
        outlined->graphics().endFill();
        outlined->setAlpha(0.5);
        outlined->setX(96);
        outlined->setY(66);
        // Later children are drawn over earlier ones, so the opaque background must come first.
        for (auto o : std::vector<DisplayObjectPtr>{background, group, label, input, masked, maskShape, glowing, outlined})
            rt.stage()->addChild(o);
    }

    // Gives 0 to n - 1; `n` must be at least 1, as the distribution needs a range that is not
    // empty.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }
    double amount() { return std::uniform_real_distribution<double>(-6, 6)(random); }
    // The list is built afresh on each call because "object replaced by a new one" puts another
    // shape in `background`.
    DisplayObjectPtr anyObject() {
        std::vector<DisplayObjectPtr> all{background, group, disc, picture, label, input, masked, maskShape,
                                          maskHidden, glowing};
        return all[pick(int(all.size()))];
    }

    // The name is for failure messages. The functions capture the fixture, so a Change must not
    // outlive it.
    struct Change {
        std::string name;
        std::function<void()> apply;
    };
    // Every kind of change the renderer shows. Each draws something else.
    std::vector<Change> changes() {
        // Steps are chosen so that they cannot come out as zero: "moved" adds 1 to 7 pixels (an
        // amount of -2.5 gives 3.5), "rotated" adds 4 to 16 degrees, and "faded" goes from 0.7 to
        // 0.3, then to 0.8. "hidden" and "shown again" are the same toggle; run in order, the pair
        // leaves the disc visible for the drawing changes after it.
        return {
            {"moved", [this] { anyObject()->setX(anyObject()->x() + 1 + std::abs(amount())); }},
            {"rotated", [this] { glowing->setRotation(glowing->rotation() + 10 + amount()); }},
            {"scaled", [this] { picture->setScaleX(picture->scaleX() * 1.2); }},
            {"faded", [this] { group->setAlpha(group->alpha() > 0.5 ? 0.3 : 0.8); }},
            {"hidden", [this] { disc->setVisible(!disc->visible()); }},
            {"shown again", [this] { disc->setVisible(!disc->visible()); }},
            {"drawing redrawn", [this] {
                 disc->graphics().clear();
                 // Runs from 0x102200 to 0xF02200 in steps of 0x100000, and so never gives the
                 // 0xCC2200 drawn in SetUp().
                 disc->graphics().beginFill(0x100000u * std::uint32_t(1 + pick(15)) + 0x2200);
                 disc->graphics().drawCircle(10, 10, 5 + pick(5));
                 disc->graphics().endFill();
             }},
            {"drawing assigned", [this] {
                 auto other = box(0, 0, 10 + pick(8), 8, 0x6600CC);
                 // `other` goes away when this function ends, so the disc must go on drawing
                 // without it.
                 disc->graphics() = other->graphics();
             }},
            {"pixel written", [this] { pixels->setPixel32(pick(16), pick(16), 0xFF000000u | std::uint32_t(random())); }},
            {"pixels filled", [this] { pixels->fillRect({0, 0, 8, 8}, 0xFF000000u | std::uint32_t(random())); }},
            {"pixels written through data()", [this] {
                 // Writes into the pixel array with no setter called, so the change must be
                 // noticed by other means. The index covers all 16 * 16 pixels; the added 0 to 199
                 // alters only the blue byte and leaves alpha at 0xFF.
                 pixels->data()[pick(256)] = 0xFF00FF00u + std::uint32_t(pick(200));
             }},
            {"bitmap data replaced", [this] {
                 picture->setBitmapData(std::make_shared<BitmapData>(16, 16, true, 0xFF000000u | std::uint32_t(random())));
             }},
            {"smoothing toggled", [this] {
                 // A bitmap drawn at its own size can look the same with and without smoothing, so
                 // it is stretched first.
                 picture->setScaleX(1.7);
                 picture->setSmoothing(!picture->smoothing());
             }},
            {"text changed", [this] { input->setText("t" + std::to_string(pick(1000))); }},
            {"text format changed", [this] {
                 // Needs text to colour: in table order, "text changed" has just filled the field.
                 TextFormat f;
                 f.color = 0x10000u * std::uint32_t(pick(255));
                 input->setTextFormat(f);
             }},
            {"background colour changed", [this] {
                 // The background is switched on first, since its colour does not show without it.
                 input->setBackground(true);
                 input->setBackgroundColor(std::uint32_t(random()) & 0xFFFFFF);
             }},
            {"hidden child added or removed", [this] {
                 // The child is never seen, but its presence changes how the half-transparent
                 // parent is faded. The 6-pixel stroke overlaps the fill by 3 pixels; in that band
                 // the fill shows through the stroke only when the two are faded separately.
                 if (outlined->numChildren()) {
                     outlined->removeChildAt(0);
                 } else {
                     auto hidden = box(0, 0, 4, 4, 0);
                     hidden->setVisible(false);
                     outlined->addChild(hidden);
                 }
             }},
            {"border toggled", [this] { input->setBorder(!input->border()); }},
            {"background toggled", [this] {
                 input->setBackground(!input->background());
                 input->setBackgroundColor(0xFFFF00);
             }},
            {"focus moved", [this] { rt.stage()->setFocus(rt.stage()->focus() ? nullptr : DisplayObjectPtr(input)); }},
            {"caret moved", [this] {
                 // A key shows the caret afresh, wherever its blink was.
                 if (input->length() < 2) input->setText("ab");
                 // Keys go to the focused object, so focus comes first. From index 0 END moves the
                 // caret to the end of the text, and from elsewhere HOME moves it to 0; with no
                 // text neither would move it.
                 rt.stage()->setFocus(input);
                 rt.stage()->keyPress(input->caretIndex() == 0 ? Keyboard::END : Keyboard::HOME);
             }},
            {"font registered", [this] { rt.services().fonts().registerFont(pick(2) ? "Liberation Sans" : "Test Later Face"); }},
            {"children reordered", [this] { rt.stage()->swapChildren(group, label); }},
            {"filter changed", [this] {
                 glowing->setFilters({GlowFilter{std::uint32_t(random()) & 0xFFFFFF, 1, 4, 4, 1.0 + pick(3)}});
             }},
            {"filter removed or added", [this] {
                 // After "filter changed" there is a glow to remove; run again, this adds a bevel,
                 // so the kind of filter varies too.
                 if (glowing->filters().empty())
                     glowing->setFilters({BevelFilter{}});
                 else
                     glowing->setFilters({});
             }},
            {"mask moved", [this] { maskShape->setY(maskShape->y() + 2 + std::abs(amount())); }},
            {"mask dropped or set", [this] { masked->setMask(masked->mask() ? nullptr : DisplayObjectPtr(maskShape)); }},
            {"mask's hidden child shown", [this] { maskHidden->setVisible(!maskHidden->visible()); }},
            {"object replaced by a new one", [this] {
                 // The old one goes; the new one may be made at its address.
                 rt.stage()->removeChild(background);
                 background = box(0, 0, W, H, 0x101010u * std::uint32_t(1 + pick(14)));
                 // Back at index 0, beneath the rest: added on top, it would cover the whole
                 // stage.
                 rt.stage()->addChildAt(background, 0);
             }},
            {"quality changed", [this] { rt.stage()->setQuality(rt.stage()->quality() == "low" ? "high" : "low"); }},
        };
    }
};

} // namespace

TEST_F(SkippingCanvas, EachKindOfChangeIsDrawnAndAFrameThatChangesNothingIsNot) {
    plain.render(*rt.stage());
    ASSERT_TRUE(skipping.renderIfChanged(*rt.stage())) << "the first frame is drawn";
    ASSERT_TRUE(samePixels(skipping, plain));
    for (const auto& change : changes()) {
        // Applied once per round, then checked twice: the first call must draw, and the second,
        // with nothing in between, must not.
        change.apply();
        plain.render(*rt.stage());
        EXPECT_TRUE(skipping.renderIfChanged(*rt.stage())) << change.name << ": not drawn";
        EXPECT_TRUE(samePixels(skipping, plain)) << change.name << ": other pixels than the plain path";
        EXPECT_FALSE(skipping.renderIfChanged(*rt.stage())) << change.name << ": drawn again with nothing changed";
        // A frame played with nothing to play changes nothing either, but
        // for the focused field's caret blinking.
        const bool caretWasShown = rt.stage()->caretShown() != nullptr;
        rt.runFrames(1);
        // If the caret blinked during the frame, drawing is right and the check is passed over.
        if (caretWasShown == (rt.stage()->caretShown() != nullptr)) {
            EXPECT_FALSE(skipping.renderIfChanged(*rt.stage())) << change.name << ": a still frame was drawn";
        }
    }
}

TEST_F(SkippingCanvas, RandomChangesShowTheSamePixelsAsDrawingEveryFrame) {
    // Built once for all steps: the functions read the fixture's members when they run, so they
    // act on the current `background`.
    const auto all = changes();
    int skipped = 0, stills = 0;
    for (int step = 0; step < 400; ++step) {
        // About a third of the frames change nothing; some change two things.
        int count = pick(3);
        std::string names;
        for (int i = 0; i < count; ++i) {
            const auto& change = all[pick(int(all.size()))];
            change.apply();
            names += change.name + "; ";
        }
        // The focused field's caret blinking is a change of its own.
        const bool caretWasShown = rt.stage()->caretShown() != nullptr;
        rt.runFrames(1);
        if (caretWasShown != (rt.stage()->caretShown() != nullptr)) {
            names += "caret blinked; ";
            // Counted as a change, so that this frame is not taken for a still one.
            ++count;
        }
        plain.render(*rt.stage());
        const bool drawn = skipping.renderIfChanged(*rt.stage());
        ASSERT_TRUE(samePixels(skipping, plain)) << "step " << step << " after: " << names;
        // Frames with changes can be skipped as well, for instance when two toggles in one step
        // cancel out. That is why only still frames must be skipped, while the pixels are compared
        // in every step.
        skipped += !drawn;
        stills += count == 0;
        if (count == 0) {
            EXPECT_FALSE(drawn) << "step " << step << ": nothing changed, yet drawn";
        }
    }
    EXPECT_GE(skipped, stills);
    // Makes sure the still case was really exercised: pick(3) gives 0 in about 133 of 400 steps,
    // less those in which the caret blinked.
    EXPECT_GT(stills, 50);
}

TEST_F(SkippingCanvas, AnObjectNotHeldBySharedPointerIsAlwaysDrawn) {
    // Its identity cannot be kept from frame to frame: no list equals it.
    Shape loose;
    loose.graphics().beginFill(0);
    loose.graphics().drawRect(0, 0, 5, 5);
    DrawingList a, b;
    a.record(loose, {}, {}, 1);
    b.record(loose, {}, {}, 1);
    EXPECT_FALSE(a == b);
    // Recorded into the same two lists: they can be equal now only if record() replaces what was
    // there, as the loose shape made them unequal.
    a.record(*rt.stage(), {}, {}, 1);
    b.record(*rt.stage(), {}, {}, 1);
    EXPECT_TRUE(a == b);
    // Only the last argument differs from the recording in `a`, and that alone must make the lists
    // unequal.
    b.record(*rt.stage(), {}, {}, 2);
    EXPECT_FALSE(a == b) << "other fonts lay text out otherwise";
}
