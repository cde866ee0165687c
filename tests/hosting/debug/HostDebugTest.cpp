/*
 * Checks the debug panel, its buttons and its markers on a real stage, with simulated pointer
 * input and rendered pixels. The fixture wires the panel's callbacks to one list of strings, so a
 * test can compare which reports came and in what order. Lookups, replacement of buttons and
 * removal of markers are checked through the objects the panel hands out, which the tests keep
 * after the panel has dropped them.
 */
#include "support/TestRuntime.h"
#include "hostforapp/debug/Button1.h"
#include "hostforapp/debug/MarkerPoint.h"
#include "hostforapp/debug/TestBox.h"
#include "platform/core/events/InputEvents.h"
#include "platform/core/runtime/Runtime.h"
#include "platform/render/CairoRenderService.h"
#include "platform/render/StageCanvas.h"

#include <gtest/gtest.h>

using hostforapp::TestBox;
using platform::Record;
using platform::Value;

namespace {

// The members are initialised in the order written: the renderer is obtained from the runtime, so
// it must stay below it.
class HostPanel : public ::testing::Test {
protected:
    TestRuntime rt{{".", 800, 600, 24}};
    platform::CairoRenderService& renderer = platform::CairoRenderService::in(rt);
    std::shared_ptr<platform::Sprite> root = std::make_shared<platform::Sprite>();
    std::vector<std::string> heard;

    void SetUp() override { rt.stage()->addChild(root); }
    // The callbacks capture the fixture and append to its list, so the box must not outlive the
    // test.
    std::unique_ptr<TestBox> box() {
        auto b = std::make_unique<TestBox>(root);
        b->onClick = [this](const std::string& n) { heard.push_back("click " + n); };
        b->onRollOver = [this](const std::string& n) { heard.push_back("over " + n); };
        b->onRollOut = [this](const std::string& n) { heard.push_back("out " + n); };
        b->onLabelClick = [this](const std::string& n) { heard.push_back("label " + n); };
        b->setVisible(true);
        return b;
    }
    void moveTo(double x, double y) { rt.stage()->pointerMove(x, y); }
    // The pointer moves first, so the target reports the entering before the click.
    void clickAt(double x, double y) {
        rt.stage()->pointerMove(x, y);
        rt.stage()->pointerPress(x, y);
        rt.stage()->pointerRelease(x, y);
    }
};

TEST_F(HostPanel, MarkersAreKeptByIdAndForgottenWithoutLeavingTheDisplay) {
    auto b = box();
    EXPECT_EQ(b->panel()->parent(), root);
    auto a1 = b->addMarker("a", root, 10, 20);
    auto a2 = b->addMarker("a", root);
    auto c = b->addMarker("c", root, 5, 5);
    EXPECT_EQ(a1->x(), 10);
    EXPECT_EQ(a1->y(), 20);
    EXPECT_EQ(b->getMarker("a"), a1);
    EXPECT_EQ(b->getMarker("none"), nullptr);

    // Neighbouring records are the delicate case: erasing while stepping forward would skip the
    // second one.
    b->removeMarker("a"); // two adjacent records of one id
    ASSERT_EQ(b->markers().size(), 1u);
    EXPECT_EQ(b->markers()[0].marker, c);
    EXPECT_EQ(b->getMarker("a"), nullptr);
    // Removing a marker drops only the panel's record. The marker stays a child of the container
    // it was added to.
    EXPECT_EQ(a1->parent(), root) << "still on screen";
    EXPECT_EQ(a2->parent(), root);

    b->addMarker("d", root);
    b->removeMarker(); // no id: every record
    EXPECT_TRUE(b->markers().empty());
    EXPECT_EQ(c->parent(), root);
}

TEST_F(HostPanel, TextFieldsLieRightOfTheButtonsAndTheFirstOfAnIdIsFound) {
    auto b = box();
    // An id may be used twice. Each call makes a new field, and the lookup returns the earliest.
    auto first = b->addTextField("t");
    auto second = b->addTextField("t");
    EXPECT_EQ(b->getTextField("t"), first);
    EXPECT_NE(first, second);
    EXPECT_EQ(b->getTextField("none"), nullptr);
    EXPECT_EQ(first->x(), 200);
    EXPECT_EQ(first->y(), 0);
    // Starting at 200 with a width of 600, the field ends at 800, the width of the stage.
    EXPECT_EQ(first->width(), 600);
    EXPECT_EQ(first->height(), 200);
    EXPECT_TRUE(first->multiline());
    EXPECT_EQ(first->parent(), b->panel());

    b->setLabelsList({{"intro", 1}, {"fin", 9}});
    // Kept in a variable because setButtons stores each button it makes in the record under "btn",
    // where the test reads it back.
    Value list = platform::List{Value(Record{{"label", "Suite"}, {"name", "NEXT"}})};
    b->setButtons(list);
    EXPECT_EQ(b->labels()[0].btn->y(), 0);
    EXPECT_EQ(b->labels()[1].btn->y(), 16);
    auto next = list.asList()[0].asRecord().get("btn").objectAs<hostforapp::Button1>();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->y(), 0) << "labels and buttons both start at the top";
    // The right edge of the button may touch the text field but not run under it.
    EXPECT_LE(next->x() + next->width(), first->x());
}

TEST_F(HostPanel, ButtonsReportClicksAndThePointerEnteringAndLeavingUntilReplaced) {
    auto b = box();
    Value list = platform::List{Value(Record{{"label", "Rejouer"}, {"name", "REPLAY"}}),
                                Value(Record{{"label", "Suite"}, {"name", "NEXT"}})};
    b->setButtons(list);
    EXPECT_EQ(b->getButtonByName("NEXT"), list.asList()[1]);
    EXPECT_TRUE(b->getButtonByName("none").isNull());
    // Holding the button keeps it alive after the replacement, so that events can still be sent to
    // it.
    auto old = list.asList()[1].asRecord().get("btn").objectAs<hostforapp::Button1>();
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(old->y(), 31);

    // The second button starts at 31, so a height of 40 falls on it. The "out" report comes only
    // with the move away.
    clickAt(20, 40); // on NEXT
    moveTo(400, 400);
    EXPECT_EQ(heard, (std::vector<std::string>{"over NEXT", "click NEXT", "out NEXT"}));

    b->setButtons(platform::List{Value(Record{{"label", "Autre"}, {"name", "OTHER"}})});
    heard.clear();
    // The pointer can no longer reach a button taken off the display, so the events are dispatched
    // to it directly.
    for (const char* type : {platform::MouseEvent::ROLL_OVER, platform::MouseEvent::CLICK,
                             platform::MouseEvent::ROLL_OUT}) {
        platform::MouseEvent stray(type, false, 0, 0);
        old->dispatchEvent(stray);
    }
    EXPECT_TRUE(heard.empty()) << "the buttons taken off are unhooked";
    EXPECT_EQ(b->panel()->numChildren(), 1);

    // The label starts at the top like the button already there, and the last report must come
    // from the label.
    b->setLabelsList({{"E1", 1}});
    clickAt(20, 5);
    EXPECT_EQ(heard.back(), "label E1");
}

// Changing the text affects the label shown at rest; the over state still has its own field with
// the first label.
TEST_F(HostPanel, ANewTextShowsAtRestWhileTheOtherStatesKeepTheFirstLabel) {
    tools::Button1::Look look;
    look.label = "Avant";
    auto button = hostforapp::Button1::create(look);
    root->addChild(button);
    button->setText("Un texte bien plus long");
    EXPECT_EQ(button->textLabel()->text(), "Un texte bien plus long");
    // A longer label stays centred on the button.
    const platform::Rect box = button->textLabel()->contentBounds();
    // The bounds are relative to the field, so its position is added to get the centre of the
    // text, allowed to differ by half a pixel.
    EXPECT_NEAR(button->textLabel()->x() + box.x + box.width / 2, look.width / 2.0, 0.5);
    auto overLabel = platform::as<platform::TextField>(button->overState()->getChildAt(0));
    EXPECT_EQ(overLabel->text(), "Avant");
    EXPECT_EQ(button->pushButton(), button->button());
}

TEST_F(HostPanel, AMarkerIsAGreenDotUnderARedCross) {
    auto marker = std::make_shared<hostforapp::MarkerPoint>();
    marker->setX(50);
    marker->setY(40);
    root->addChild(marker);
    platform::StageCanvas canvas(rt, 100, 80, 0xFFFFFF);
    canvas.render(*rt.stage());
    // Two pixels right and two down from the marker's position at 50, 40. The mask leaves out the
    // alpha byte.
    EXPECT_EQ(canvas.pixel(52, 42) & 0xFFFFFF, 0x00FF00u) << "the dot, off the cross";
    const std::uint32_t arm = canvas.pixel(58, 40);
    // Drawn edges may blend with the white ground, so only the stronger half of the range is
    // required. White has high red too; the low green tells the arm from it.
    EXPECT_GT((arm >> 16) & 0xFF, 0x80u) << "the cross's arm beyond the dot is red";
    EXPECT_LT((arm >> 8) & 0xFF, 0x80u);
    // Eight right and five down lies between the arms, where a filled shape would leave colour.
    EXPECT_EQ(canvas.pixel(58, 45), 0xFFFFFFFFu) << "the cross encloses nothing";
}

} // namespace
