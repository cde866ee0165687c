/*
 * Follows the tooltip's anchor, x0 and y0, as it eases towards a point 40 pixels above the pointer
 * while its opacity rises from zero. The fixture parks the pointer at (400, 300) before any show,
 * and the expected positions are worked out from there. Tests take one step by calling loop
 * directly, or let frame advance the clock when the follow has to run by itself.
 */
#include "pad/padkivoluna/ElasticTooltip.h"

#include "support/TestRuntime.h"
#include "platform/core/runtime/Trace.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using pad::padkivoluna::ElasticTooltip;

class Tooltip : public ::testing::Test {
protected:
    TestRuntime rt{{FIXTURES_DIR, 800, 600, 12}};
    platform::TraceCapture traces;
    std::shared_ptr<ElasticTooltip> tip = ElasticTooltip::create();

    Tooltip() {
        rt.stage()->addChild(tip);
        rt.stage()->pointerMove(400, 300);
    }
    void frame() { rt.advanceTo(rt.now() + 1000.0 / 12); }
};

TEST_F(Tooltip, FliesInFromAHundredPixelsLeftAndItsFirstStepIsAQuarterOfTheWay) {
    tip->show("Couper la musique", platform::Record{{"color", platform::Value(0xFF9900)}});
    EXPECT_DOUBLE_EQ(tip->x0, 300);
    EXPECT_DOUBLE_EQ(tip->y0, 300);
    EXPECT_DOUBLE_EQ(tip->alpha(), 0);
    // Called by hand so that exactly one step is taken, with no clock involved.
    tip->loop();
    // d = 100, p1 = 10/3: a quarter of the way to 40 px above the pointer.
    EXPECT_NEAR(tip->p1, 10.0 / 3, 1e-9);
    // From 300 towards 400 a quarter is 25, giving 325. The height goes from 300 towards 300 - 40
    // = 260, and a quarter of that is 10, giving 290.
    EXPECT_NEAR(tip->x0, 325, 1e-9);
    EXPECT_NEAR(tip->y0, 290, 1e-9);
    EXPECT_NEAR(tip->alpha(), 0.1, 1e-9);
    // The text stands on the underline.
    EXPECT_NEAR(tip->textField()->x(), 325, 1e-9);
    EXPECT_NEAR(tip->textField()->y(), 290 - tip->textField()->height() - 2, 1e-9);
}

TEST_F(Tooltip, ConvergesFortyPixelsAboveThePointerAndFadesInToFullOpacity) {
    tip->show("Voir en grand", platform::Record{{"color", platform::Value(0x006699)}});
    for (int i = 0; i < 400; ++i) frame();
    EXPECT_NEAR(tip->x0, 400, 0.5);
    EXPECT_NEAR(tip->y0, 260, 0.5);
    EXPECT_DOUBLE_EQ(tip->alpha(), 1);
    // The leader line and the underline: from the pointer to the anchor, then
    // along the text field's width.
    const auto bounds = tip->getBounds(tip.get());
    EXPECT_NEAR(bounds.x + bounds.width, 400 + tip->textField()->width(), 2);
    // The pointer moves: the anchor follows at once, faster far away.
    rt.stage()->pointerMove(700, 300);
    frame();
    const double far = tip->x0 - 400;
    frame();
    // far is the first step after the jump and near is the second alone, as the first is
    // subtracted. Each step covers part of the remaining distance, so the second must be shorter.
    const double near = tip->x0 - 400 - far;
    EXPECT_GT(far, near);
}

TEST_F(Tooltip, ShowingAgainRestartsTheFadeAndTheFlyInAndKeepsStyleKeys) {
    tip->show("Crédits", platform::Record{{"color", platform::Value(0x003366)}, {"fontSize", 20}});
    for (int i = 0; i < 5; ++i) frame();
    EXPECT_GT(tip->alpha(), 0.3);
    // This record has no fontSize, so the size checked below can only come from the first show.
    tip->show("Quitter Kivoluna", platform::Record{{"color", platform::Value(0xCC0000)}});
    EXPECT_DOUBLE_EQ(tip->alpha(), 0);
    EXPECT_DOUBLE_EQ(tip->x0, 300);
    EXPECT_EQ(tip->textField()->text(), "Quitter Kivoluna");
    EXPECT_EQ(tip->style().get("color").toNumber(), 0xCC0000);
    EXPECT_EQ(tip->style().get("fontSize").toNumber(), 20); // kept from the first show
    EXPECT_EQ(tip->textField()->defaultTextFormat().color.value_or(0), 0xCC0000u);
}

TEST_F(Tooltip, HidingStopsTheFollowAndSetsOpacityBackToZero) {
    tip->show("Sommaire de Kivoluna", platform::Record{{"color", platform::Value(0x009F1F)}});
    frame();
    frame();
    tip->setVisibleTooltip(false);
    EXPECT_FALSE(tip->visible());
    EXPECT_DOUBLE_EQ(tip->alpha(), 0);
    const double x = tip->x0;
    frame();
    // After two frames the anchor is still well short of its target, so a follow that was still
    // running would have moved it.
    EXPECT_DOUBLE_EQ(tip->x0, x);
    EXPECT_FALSE(tip->mouseEnabled());
    ASSERT_EQ(tip->filters().size(), 1u);
    const auto& glow = std::get<platform::GlowFilter>(tip->filters()[0]);
    EXPECT_EQ(glow.color, 0xFFFFFFu);
    EXPECT_DOUBLE_EQ(glow.alpha, 0.8);
    EXPECT_DOUBLE_EQ(glow.strength, 3);
}

} // namespace
