/*
 * Builds text blocs from style records and checks their layout, background, restyling and removal,
 * then tests the functions that turn style values into formats, colours and opacities. A style
 * starts from the engine's defaults, receives a fixed font and then the test's own values;
 * TextBlocGenerator makes the bloc from it. Sizes are mostly compared with each other, since exact
 * text widths depend on the font.
 */
#include "support/TestRuntime.h"
#include "engine/styles/TextFormatModels.h"
#include "engine/text/SimpleTextBloc.h"
#include "engine/text/StyleFormat.h"
#include "engine/text/TextBlocGenerator.h"
#include "platform/core/runtime/Runtime.h"
#include "platform/render/CairoRenderService.h"

#include <gtest/gtest.h>

using engine::SimpleTextBloc;
using engine::StyleRecord;
using platform::Value;

namespace {

class TextBlocs : public ::testing::Test {
protected:
    TestRuntime rt{{FIXTURES_DIR, 800, 600, 24}};
    // Fetched before a bloc is made, so that text is measured by the same renderer as in the
    // subtitle tests.
    platform::CairoRenderService& renderer = platform::CairoRenderService::in(rt);

    // Values in over are set last and therefore win over both the defaults and the font chosen
    // here.
    static StyleRecord style(std::initializer_list<std::pair<std::string, Value>> over) {
        StyleRecord s = engine::TextFormatModels::getDefaultTextStyle();
        s.set("fontFamily", "DejaVu Sans");
        for (const auto& [k, v] : over) s.set(k, v);
        return s;
    }
    // The generator's result is cast down; it would be null if another kind of bloc came back.
    static std::shared_ptr<SimpleTextBloc> make(const std::string& text, const StyleRecord& s) {
        return std::dynamic_pointer_cast<SimpleTextBloc>(engine::TextBlocGenerator::create(text, s));
    }
};

const char* kLong = "Un long texte qui ne tient pas sur une seule ligne de deux cents pixels de large.";

} // namespace

// The same text is one line wider than 200 without a width and several lines with one, so the
// style's width is what turns wrapping on. The limit of 200.5 leaves half a pixel for rounding.
TEST_F(TextBlocs, WrapsOnlyWithAWidth) {
    auto oneLine = make(kLong, style({}));
    EXPECT_EQ(oneLine->textField()->numLines(), 1);
    EXPECT_GT(oneLine->textField()->width(), 200);
    auto wrapped = make(kLong, style({{"width", 200}}));
    EXPECT_GT(wrapped->textField()->numLines(), 1);
    EXPECT_LE(wrapped->textField()->width(), 200.5);
    EXPECT_GT(wrapped->textField()->height(), oneLine->textField()->height());
    auto lines = make("un\ndeux", style({}));
    EXPECT_EQ(lines->textField()->numLines(), 2) << "explicit line breaks start new lines";
}

// The left and top paddings are used on both sides: 2 * 10 is added to the width and 2 * 5 to the
// height. The 50 given for right and bottom must have no effect, which is why they differ so much.
// The background is child 0 so that it lies under the text.
TEST_F(TextBlocs, BackgroundFramesTheTextWithSymmetricPadding) {
    auto bloc = make("Bonjour", style({{"paddingLeft", 10}, {"paddingTop", 5}, {"paddingRight", 50}, {"paddingBottom", 50}}));
    const auto& field = *bloc->textField();
    const auto& bg = *bloc->background();
    EXPECT_DOUBLE_EQ(bg.width(), field.width() + 20);
    EXPECT_DOUBLE_EQ(bg.height(), field.height() + 10);
    EXPECT_DOUBLE_EQ(bg.x(), -10);
    EXPECT_DOUBLE_EQ(bg.y(), -5);
    EXPECT_EQ(bloc->getChildAt(0), bloc->background());
    EXPECT_EQ(bloc->getChildAt(1), bloc->textField());

    // Kept as a number because bg refers to the live background, whose width changes with setText.
    const double before = bg.width();
    bloc->setText("Bonjour à tous les enfants");
    EXPECT_GT(bg.width(), before) << "a longer text resizes the background";
}

// Changing the style and refreshing leaves the displayed text at 20. Setting a text applies the
// new size of 10, even when the words are the same.
TEST_F(TextBlocs, StyleRefreshTakesEffectWithTheNextText) {
    auto bloc = make("Bonjour", style({{"fontSize", 20}}));
    bloc->style().set("fontSize", 10);
    bloc->styleRefresh();
    EXPECT_EQ(bloc->textField()->textFormat().size, 20) << "the text shown keeps its size";
    bloc->setText("Bonjour");
    EXPECT_EQ(bloc->textField()->textFormat().size, 10);
}

TEST_F(TextBlocs, DestroyTakesTheBlocOffItsParentOnly) {
    auto bloc = make("x", style({}));
    bloc->destroy();  // no parent: nothing happens
    rt.stage()->addChild(bloc);
    // The test still holds a pointer, so the bloc outlives its removal and its parent can be
    // checked.
    bloc->destroy();
    EXPECT_EQ(bloc->parent(), nullptr);
}

// A flag is on if either its boolean or its word says so: bold false with fontWeight "bold" gives
// bold, while "normal" does not switch it on. The key set passed in decides whether camel case or
// hyphenated names are read.
TEST(StyleFormat, FlagsColoursAndOpacities) {
    // The data file's words turn the flags on, whatever the defaults say.
    struct Case { StyleRecord style; bool bold, italic, underline; };
    const Case cases[] = {
        {{{"bold", false}, {"fontWeight", "bold"}}, true, false, false},
        {{{"italic", false}, {"fontStyle", "italic"}, {"textDecoration", "underline"}}, false, true, true},
        {{{"bold", true}}, true, false, false},
        {{{"bold", false}, {"fontWeight", "normal"}}, false, false, false},
    };
    for (const auto& c : cases) {
        auto f = engine::textFormatOf(c.style, engine::kCamelCaseKeys);
        // A flag may be left unset in the format, which counts as off here.
        EXPECT_EQ(f.bold.value_or(false), c.bold) << c.style.toText();
        EXPECT_EQ(f.italic.value_or(false), c.italic) << c.style.toText();
        EXPECT_EQ(f.underline.value_or(false), c.underline) << c.style.toText();
    }
    auto hyphen = engine::textFormatOf({{"font-weight", "bold"}, {"font-family", "A"}, {"font-size", 18}, {"color", "0xFFFFFE"}},
                                       engine::kHyphenatedKeys);
    EXPECT_EQ(hyphen.bold, true);
    EXPECT_EQ(hyphen.font, "A");
    EXPECT_EQ(hyphen.size, 18);
    EXPECT_EQ(hyphen.color, 0xFFFFFEu);

    EXPECT_EQ(engine::styleColor(Value(0x336699)), 0x336699u);
    EXPECT_EQ(engine::styleColor(Value("0x336699")), 0x336699u);
    // Text needs the 0x in front and valid digits after it; otherwise there is no colour, rather
    // than black.
    EXPECT_EQ(engine::styleColor(Value("336699")), std::nullopt);
    EXPECT_EQ(engine::styleColor(Value("0xZZ")), std::nullopt);

    // Values above 1 are percentages and those from 0 to 1 are fractions, so 70 and 0.7 both give
    // 0.7, and 1 means fully opaque, not one percent. Results are kept between 0 and 1: 250 gives
    // 1 and -3 gives 0. Text that is no number gives 0.
    const std::pair<Value, double> opacities[] = {
        {Value("50"), 0.5}, {Value(50), 0.5}, {Value(70), 0.7}, {Value(0.7), 0.7}, {Value(1), 1},
        {Value(100), 1},    {Value(250), 1},  {Value(0), 0},     {Value(-3), 0},   {Value("x"), 0},
    };
    for (const auto& [v, expected] : opacities) EXPECT_DOUBLE_EQ(engine::styleOpacity(v), expected) << v.toText();
}
