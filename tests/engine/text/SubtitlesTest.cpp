/*
 * Starts the engine on the texts module and checks the subtitle band taken from its configuration:
 * where it sits, what it says and when it is seen. Showing a text lays out the field, and the
 * strip behind takes over its place and height. Two containers govern visibility: one follows the
 * user's switch, the other whether a subtitle is current.
 */
#include "support/TestRuntime.h"
#include "engine/TextsEngineTest.h"

#include "engine/text/Subtitles.h"
#include "platform/core/runtime/Trace.h"
#include "platform/render/CairoRenderService.h"

#include <gtest/gtest.h>

using namespace enginetest;

namespace {

// started is kept as a member so that the engine lives as long as the band under test. The
// renderer is fetched before SetUp starts the engine.
class SubtitleBand : public ::testing::Test {
protected:
    TestRuntime rt{{kTextsRoot, 800, 600, 24}};
    platform::TraceCapture traces;
    // Text is measured by the renderer, as where the band is drawn.
    platform::CairoRenderService& renderer = platform::CairoRenderService::in(rt);
    std::shared_ptr<Started> started;
    engine::SubtitlesPtr band;

    void SetUp() override {
        started = startEngine(rootContext(makeLoneCapsule(), kTextsModule));
        // A failed ASSERT in SetUp keeps gtest from running the test body, so the tests can use
        // band without checking it.
        ASSERT_EQ(started->readyCalls, 1);
        band = started->engine->config()->subtitlesBloc;
        ASSERT_TRUE(band);
    }
    const platform::TextField& field() const { return *band->textField(); }
    // The lower edge is computed from the field, as the band is anchored there and its top moves
    // with the number of lines.
    double bottom() const { return field().y() + field().height(); }
};

} // namespace

// The field starts at 100 and is 700 wide, so it ends at the right edge of the 800 pixel stage,
// while the strip spans the full width. Hiding also clears the text, and a later show makes the
// band visible again.
TEST_F(SubtitleBand, ShowsAtTheBottomWithTheStripBehindTheText) {
    band->show("Une ligne");
    const double oneLine = field().height();
    EXPECT_TRUE(band->popupContainer()->visible());
    EXPECT_EQ(field().text(), "Une ligne");
    EXPECT_DOUBLE_EQ(bottom(), 600);
    EXPECT_DOUBLE_EQ(field().x(), 100);
    EXPECT_DOUBLE_EQ(band->background()->y(), field().y());
    EXPECT_DOUBLE_EQ(band->background()->height(), oneLine);
    EXPECT_DOUBLE_EQ(band->background()->width(), 800);
    EXPECT_EQ(band->background()->name(), "fond");

    // A long text wraps in 700 pixels; the strip grows upwards, its bottom stays.
    band->showByCommentID("S_FR_REC122_00_00");
    EXPECT_GT(field().numLines(), 1);
    EXPECT_GT(field().height(), oneLine);
    EXPECT_DOUBLE_EQ(field().width(), 700);
    EXPECT_DOUBLE_EQ(bottom(), 600);
    EXPECT_DOUBLE_EQ(band->background()->height(), field().height());

    // The data file's subtitle style is applied; "§" stays as written.
    const auto format = field().textFormat();
    EXPECT_EQ(format.font, "Comic Sans MS");
    EXPECT_EQ(format.size, 22);
    EXPECT_EQ(format.color, 0xFFFFFFu);
    EXPECT_EQ(format.align, "center");
    band->show("un§deux");
    EXPECT_EQ(field().text(), "un§deux");

    band->hide();
    EXPECT_FALSE(band->popupContainer()->visible());
    EXPECT_EQ(field().text(), "");
    band->show("encore");
    EXPECT_TRUE(band->popupContainer()->visible());
}

// No text at all and an id that is not found give different messages. The second names the id as
// it was looked up, which shows whether the prefix was cut: REC122_00_99 for French, but the whole
// S_EN_REC122_00_00 for another language.
TEST_F(SubtitleBand, TheTwoFallbackTextsDiffer) {
    band->show(std::nullopt);
    EXPECT_EQ(field().text(), "Sous-Titre indéfini");
    band->showByCommentID("S_FR_REC122_00_99");
    EXPECT_EQ(field().text(), "Sous-titre REC122_00_99 non défini");
    EXPECT_TRUE(traces.contains("l'ID REC122_00_99 n'existe pas dans le xml"));
    // Another language's prefix is not cut: the whole id is looked up.
    band->showByCommentID("S_EN_REC122_00_00");
    EXPECT_EQ(field().text(), "Sous-titre S_EN_REC122_00_00 non défini");
}

// The switch acts on container and leaves popupContainer alone. A subtitle shown while the band is
// off therefore marks its popup visible and appears as soon as the switch is on again.
TEST_F(SubtitleBand, TheSwitchHidesTheBandAndKeepsTheCurrentSubtitle) {
    band->setVisible(false);
    band->showByCommentID("S_FR_REC122_00_00");
    EXPECT_FALSE(band->visible());
    EXPECT_FALSE(band->container()->visible());
    EXPECT_TRUE(band->popupContainer()->visible());
    band->setVisible(true);
    EXPECT_TRUE(band->container()->visible()) << "switching on mid-comment shows the subtitle at once";
    band->setVisible(false);
    EXPECT_TRUE(band->popupContainer()->visible());
}

// The b tags vanish from the plain text and the entity becomes one character, so the string is
// read as markup and not shown literally.
TEST_F(SubtitleBand, MarkupInASubtitleTakesEffect) {
    band->show("Il <b>galope</b> &amp; saute");
    EXPECT_EQ(field().text(), "Il galope & saute");
}
