/*
 * Tests text fields in two ways: by the sizes they measure and by the pixels a StageCanvas holds
 * after rendering the stage. The field helper builds a text field, which a test then reformats,
 * resizes or puts on the stage of the fixture's runtime. Sizes are mostly compared with one
 * another, within tolerances, so little depends on the exact metrics of a font. The drawing tests
 * need a fixed order: change the field, the stage or the clock, render, and only then read pixels.
 */
#include "support/TestRuntime.h"
#include "RenderTestSupport.h"

#include "platform/core/runtime/Runtime.h"
#include "platform/core/display/TextField.h"
#include "platform/core/runtime/Trace.h"
#include "platform/render/FontRegistry.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

using namespace platform;

namespace {

// The format goes in as the default before the text is set, so a caller needs setTextFormat only
// for a change on top of it.
TextFieldPtr field(const std::string& text, double size, const std::string& font = "DejaVu Sans") {
    auto tf = std::make_shared<TextField>();
    TextFormat f;
    f.font = font;
    f.size = size;
    tf->setDefaultTextFormat(f);
    tf->setText(text);
    return tf;
}

// Pixels of the canvas that are not the white background.
int inkedPixels(const StageCanvas& c) {
    // Each comparison adds 0 or 1, so a faintly tinted pixel at the edge of a glyph counts as much
    // as a solid one.
    int n = 0;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) n += c.pixel(x, y) != 0xFFFFFFFF;
    return n;
}

struct Text : ::testing::Test {
    TestRuntime rt{{FIXTURES_DIR, 200, 100, 24}};
    // Must stay below rt: members are initialised in the order of their declaration, and this one
    // is fetched from the runtime.
    CairoRenderService& service = CairoRenderService::in(rt);
};

} // namespace

TEST_F(Text, MeasurementGrowsWithTheTextAndTheSize) {
    auto shortText = field("Hello", 12), longText = field("Hello, world", 12), big = field("Hello", 24);
    EXPECT_GT(shortText->textWidth(), 10);
    EXPECT_GT(longText->textWidth(), shortText->textWidth() * 1.5);
    // Twice the size means twice the width, give or take a fifth of the small one: if "Hello" is
    // 30 wide at size 12, anything from 54 to 66 passes at size 24.
    EXPECT_NEAR(big->textWidth(), shortText->textWidth() * 2, shortText->textWidth() * 0.2);
    EXPECT_GT(big->textHeight(), shortText->textHeight() * 1.7);
    EXPECT_EQ(shortText->numLines(), 1);

    auto twoLines = field("Hello\nworld", 12);
    EXPECT_EQ(twoLines->numLines(), 2);
    EXPECT_GT(twoLines->textHeight(), shortText->textHeight() * 1.8);

    auto empty = field("", 12);
    // An empty text measures exactly zero both ways; it does not keep the height of a blank line.
    EXPECT_EQ(empty->textWidth(), 0);
    EXPECT_EQ(empty->textHeight(), 0);
}

TEST_F(Text, WrappingFollowsTheBoxAndAutoSizeFollowsTheText) {
    auto tf = field("one two three four five six seven eight nine ten", 12);
    // Read before wrapping is turned on, so this is the width of all ten words on one line.
    double oneLine = tf->textWidth();
    tf->setWordWrap(true);
    tf->setBoxSize(80, 20);
    EXPECT_GT(tf->numLines(), 2);
    EXPECT_LE(tf->textWidth(), 80);
    tf->setAutoSize(TextField::AutoSize::Left);
    // The box is 4 pixels higher than its text; a field that does not wrap gets the same 4 in its
    // width, as checked below.
    EXPECT_NEAR(tf->boxHeight(), tf->textHeight() + 4, 0.01);
    EXPECT_EQ(tf->boxWidth(), 80) << "a wrapping field keeps its width";

    auto single = field("one two three", 12);
    single->setAutoSize(TextField::AutoSize::Center);
    // The auto size is already on, so the 200 is not kept as the width: it only gives the span to
    // centre in. With a text 76 wide the box becomes 80 wide and starts at (200 - 80) / 2 = 60.
    single->setBoxSize(200, 20);
    EXPECT_NEAR(single->boxWidth(), single->textWidth() + 4, 0.01);
    EXPECT_NEAR(single->contentBounds().x, (200 - single->boxWidth()) / 2, 0.01) << "centred on the old box";
    EXPECT_LT(single->textWidth(), oneLine);
}

TEST_F(Text, FormatsChangeTheMeasure) {
    struct Case {
        const char* what;
        TextFormat format;
    };
    TextFormat bold, spaced, margins, leading;
    bold.bold = true;
    spaced.letterSpacing = 3;
    margins.leftMargin = 10;
    margins.rightMargin = 10;
    leading.leading = 10;
    const Case wider[] = {{"bold", bold}, {"letter spacing", spaced}, {"margins", margins}};
    for (const auto& c : wider) {
        auto plain = field("Some words", 12), formatted = field("Some words", 12);
        formatted->setTextFormat(c.format);
        // The 2 pixels of slack are small beside the real effects: the margins add 20, and a
        // spacing of 3 over ten characters adds nearly 30.
        EXPECT_GT(formatted->textWidth(), plain->textWidth() + 2) << c.what;
    }
    auto plain = field("a\nb", 12), spread = field("a\nb", 12);
    spread->setTextFormat(leading);
    // Two lines have one gap between them, so the leading counts once: 10 more pixels, not 20.
    EXPECT_NEAR(spread->textHeight(), plain->textHeight() + 10, 1);
}

// Huge format values were converted from float to int for pango (undefined
// over about two million pixels: a leading of 3e6 came out as a large
// negative spacing). They are clamped to a million pixels first.
TEST_F(Text, HugeFormatValuesAreClampedBeforeTheLayout) {
    struct Case {
        const char* what;
        double value;
    };
    // Pango counts in 1/1024 of a pixel, so 3e6 fits an int as pixels but not as 3e6 * 1024, about
    // 3.07e9. 1e300 fits neither way, and NaN is neither above nor below any limit it is compared
    // with.
    for (const Case c : {Case{"3e6", 3e6}, Case{"1e300", 1e300}, Case{"-1e300", -1e300}, Case{"NaN", NAN}}) {
        SCOPED_TRACE(c.what);
        TextFormat f;
        f.letterSpacing = c.value;
        f.indent = c.value;
        f.leading = c.value;
        f.leftMargin = c.value;
        auto tf = field("a\nb", 12);
        tf->setTextFormat(f);
        tf->setWordWrap(true);
        // The box needs a positive width, so the sign is dropped and NaN is replaced by 100; the
        // other cases make the box as huge as the format.
        tf->setBoxSize(std::isnan(c.value) ? 100 : std::fabs(c.value), 20);
        rt.stage()->addChild(tf);
        const double height = tf->textHeight(), width = tf->textWidth();
        EXPECT_TRUE(std::isfinite(height) && std::isfinite(width)) << height << " " << width;
        // False for -1e300 and for NaN, which promise no least height; they only have to give
        // finite sizes.
        if (c.value > 0) {
            EXPECT_GE(height, 1e6) << "the leading, clamped to a million pixels";
        }
        // No pixel is checked: the point is that drawing, too, gets through with these values.
        StageCanvas(rt, 200, 100).render(*rt.stage());
        // The stage outlives the loop's turn, so without this the next case would render this
        // field as well.
        rt.stage()->removeChild(tf);
    }
}

TEST_F(Text, FormatAppliedToTheWholeTextOverridesTheHtml) {
    rt.stage()->addChild(field("", 12));
    // The stage held the only reference to the field until now. The cast is unchecked and relies
    // on the field being the stage's first child.
    auto tf = std::static_pointer_cast<TextField>(rt.stage()->getChildAt(0));
    tf->setBoxSize(200, 100);
    tf->setHtmlText("<font color=\"#0000FF\" size=\"30\">WWW</font>");
    StageCanvas canvas(rt, 200, 100);
    canvas.render(*rt.stage());
    double htmlWidth = tf->textWidth();
    bool blue = false;
    // Row 20 runs through the size 30 letters, whose strokes are thick enough to hold pixels of
    // pure blue.
    for (int x = 0; x < 100 && !blue; ++x) blue = canvas.pixel(x, 20) == 0xFF0000FF;
    EXPECT_TRUE(blue) << "the html colour shows";

    TextFormat red;
    red.color = 0xFF0000;
    red.size = 12;
    tf->setTextFormat(red);
    canvas.render(*rt.stage());
    // Going from size 30 to 12 leaves 0.4 of the width, so under a half proves that the size in
    // the html gave way too.
    EXPECT_LT(tf->textWidth(), htmlWidth / 2);
    bool anyBlue = false, anyRed = false;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 100; ++x) {
            anyBlue |= canvas.pixel(x, y) == 0xFF0000FF;
            // At size 12 thin strokes may blend with the white, so red is accepted within a
            // distance instead of exactly.
            anyRed |= colorDistance(canvas.pixel(x, y), 0xFFFF0000) < 40;
        }
    EXPECT_FALSE(anyBlue);
    EXPECT_TRUE(anyRed);
}

TEST_F(Text, EmbeddedFontsDrawOnlyWhenRegistered) {
    // A cast to a reference throws when the font service is of another class, so the test cannot
    // go on with a wrong one.
    FontRegistry& fonts = dynamic_cast<FontRegistry&>(rt.services().fonts());
    // This only ties the name to an installed family; the name stays unregistered until
    // registerFont is called on it.
    fonts.addDescription({"Test Embedded Face", "Liberation Mono", "fonts-liberation2"});
    auto tf = field("Embedded", 16, "Test Embedded Face");
    tf->setEmbedFonts(true);
    tf->setBoxSize(180, 40);
    rt.stage()->addChild(tf);
    StageCanvas canvas(rt, 200, 100);
    canvas.render(*rt.stage());
    EXPECT_EQ(inkedPixels(canvas), 0) << "a font that is not registered draws nothing";

    ASSERT_TRUE(fonts.registerFont("Test Embedded Face"));
    EXPECT_TRUE(fonts.isRegistered("Test Embedded Face"));
    EXPECT_FALSE(fonts.isRegistered("test embedded face")) << "names are compared exactly";
    // Neither the field nor the canvas was touched since the empty render, so registering the font
    // must be enough to make the text appear.
    canvas.render(*rt.stage());
    int inked = inkedPixels(canvas);
    EXPECT_GT(inked, 50);

    // Through the alias the field draws with the described family, not with
    // what fontconfig would pick for a name it does not know.
    auto direct = field("Embedded", 16, "Liberation Mono"), unknown = field("Embedded", 16, "Unknown Face 7");
    EXPECT_NEAR(tf->textWidth(), direct->textWidth(), 0.01);
    // Gives the check above its worth: if the fallback were as wide as Liberation Mono, an alias
    // that was ignored would pass unnoticed.
    EXPECT_GT(std::abs(unknown->textWidth() - direct->textWidth()), 3);
}

TEST_F(Text, UnknownFamiliesAreNotRegistered) {
    TraceCapture traces;
    EXPECT_FALSE(rt.services().fonts().registerFont("No Such Family Anywhere"));
    rt.services().fonts().addDescription({"Described Missing", "Missing Family 42", ""});
    EXPECT_FALSE(rt.services().fonts().registerFont("Described Missing"));
    // The trace has to name the family that was looked for, not just the alias that was asked for.
    EXPECT_TRUE(traces.contains("Missing Family 42"));
    auto names = rt.services().fonts().registeredFonts();
    EXPECT_EQ(std::count(names.begin(), names.end(), "Described Missing"), 0);
    // A name that is itself an installed family registers as it stands.
    EXPECT_TRUE(rt.services().fonts().registerFont("Liberation Sans"));
}

TEST_F(Text, FocusedInputFieldShowsItsCaret) {
    auto tf = field("", 16);
    tf->setType(TextField::Type::Input);
    tf->setBoxSize(100, 30);
    rt.stage()->addChild(tf);
    StageCanvas canvas(rt, 200, 100);
    canvas.render(*rt.stage());
    // Without the focus an empty field leaves no ink, so whatever shows after the click is the
    // caret.
    EXPECT_EQ(inkedPixels(canvas), 0);
    rt.stage()->pointerPress(10, 10);
    rt.stage()->pointerRelease(10, 10);
    ASSERT_EQ(rt.stage()->focus(), tf);
    canvas.render(*rt.stage());
    EXPECT_GT(inkedPixels(canvas), 8) << "the caret at the start of an empty field";
    rt.stage()->textInput("abc");
    canvas.render(*rt.stage());
    // Searched from the right edge leftwards: nothing stands to the right of the caret, so the
    // first column with ink is its own. The break leaves only the inner loop; the outer one stops
    // because caretX is no longer negative.
    int caretX = -1;
    for (int x = 99; x >= 0 && caretX < 0; --x)
        for (int y = 0; y < 30; ++y)
            if (canvas.pixel(x, y) != 0xFFFFFFFF) { caretX = x; break; }
    EXPECT_NEAR(caretX, tf->textWidth() + 2, 2) << "the caret follows the text";
}

namespace {

// The columns where two canvases of one size differ: [first, last], or
// {-1, -1} when they do not.
std::pair<int, int> differingColumns(const StageCanvas& a, const StageCanvas& b) {
    int first = -1, last = -1;
    for (int x = 0; x < a.width(); ++x)
        for (int y = 0; y < a.height(); ++y)
            if (a.pixel(x, y) != b.pixel(x, y)) {
                if (first < 0) first = x;
                last = x;
                // One differing row is enough for a column. Columns between first and last may
                // still be equal.
                break;
            }
    return {first, last};
}

} // namespace

// The caret alone is what differs between a frame with it shown and one in
// the hidden half of its blink.
TEST_F(Text, TheCaretStandsAtItsIndexInTheTextsColourAndBlinksOnTheRuntimesClockButNotWhileTyping) {
    auto tf = field("", 16);
    TextFormat red;
    // Only the colour is set here. The widths compared below rely on the font and size from the
    // field helper staying in force.
    red.color = 0xCC0000;
    tf->setDefaultTextFormat(red);
    tf->setType(TextField::Type::Input);
    tf->setBoxSize(150, 30);
    tf->setX(20);
    rt.stage()->addChild(tf);
    rt.stage()->setFocus(tf);
    rt.stage()->textInput("abcd");
    StageCanvas shown(rt, 200, 100), hidden(rt, 200, 100);
    // The length of one half, shown or hidden; a whole blink period is twice this.
    const double blink = Stage::CARET_BLINK_MS;
    // Renders now (shown afresh by the last key) and half a blink later.
    auto caretColumns = [&] {
        shown.render(*rt.stage());
        // The extra millisecond carries the clock past the edge into the hidden half. The caret
        // stays hidden after the call, so a key has to come before the next one.
        rt.advanceBy(blink + 1);
        EXPECT_EQ(rt.stage()->caretShown(), nullptr);
        hidden.render(*rt.stage());
        return differingColumns(shown, hidden);
    };
    const double ab = field("ab", 16)->textWidth(), abcd = tf->textWidth();

    const auto [endFirst, endLast] = caretColumns();
    // The field's x of 20, the 2 pixels between the box and its text, then the width of the text.
    EXPECT_NEAR(endFirst, 20 + 2 + abcd, 1.5) << "at the end of the text";
    EXPECT_LE(endLast - endFirst, 1) << "one pixel wide";
    // Ends as the pixel of the caret's column that is nearest to the text's colour, starting from
    // white.
    std::uint32_t darkest = 0xFFFFFFFF;
    for (int y = 0; y < 30; ++y)
        if (colorDistance(shown.pixel(endFirst, y), 0xFFCC0000) < colorDistance(darkest, 0xFFCC0000))
            darkest = shown.pixel(endFirst, y);
    EXPECT_LE(colorDistance(darkest, 0xFFCC0000), 40) << std::hex << darkest << ": not the text's colour";

    rt.stage()->keyPress(Keyboard::LEFT);
    rt.stage()->keyPress(Keyboard::LEFT);
    ASSERT_EQ(tf->caretIndex(), 2);
    EXPECT_NEAR(caretColumns().first, 20 + 2 + ab, 1.5) << "between the second and third characters";
    rt.stage()->keyPress(Keyboard::HOME);
    EXPECT_NEAR(caretColumns().first, 20 + 2, 1.5) << "before the first character";

    // Blinking: shown, hidden, shown again on the clock, from the last key.
    rt.stage()->keyPress(Keyboard::END);
    const double from = rt.now();
    for (double at : {0.25, 0.75, 1.25, 1.75, 2.25}) {
        // Each time falls in the middle of a half, far from its edges. 0.75 is 1.5 blinks after
        // the key, in the hidden half; 1.25 is 2.5 blinks after it, shown again.
        rt.advanceTo(from + at * 2 * blink);
        const bool expected = at - std::floor(at) < 0.5;
        EXPECT_EQ(rt.stage()->caretShown() == tf, expected) << "at " << at << " blink periods";
    }
    // Typing faster than the blink keeps it shown all along.
    for (int i = 0; i < 12; ++i) {
        rt.stage()->textInput("e");
        // Two keys are 1.2 blinks apart in all, so a blink that did not start anew with each key
        // would hide the caret by the second one.
        rt.advanceBy(blink * 0.6);
        EXPECT_EQ(rt.stage()->caretShown(), tf) << "hidden while typing, key " << i;
    }
    // Without the focus, none.
    rt.stage()->setFocus(nullptr);
    EXPECT_EQ(rt.stage()->caretShown(), nullptr);
}
