// The engine's print operations: one object on a page, or a screen capture.
#include "engine/TextsEngineTest.h"
#include "engine/print/PdfPages.h"
#include "engine/print/PrintTestSupport.h"
#include "platform/core/display/Sprite.h"
#include "platform/print/PrintSink.h"
#include "platform/render/CairoRenderService.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>

#include <cmath>

using printtest::box;
using printtest::expectBox;
using printtest::isBlue;
using printtest::isInk;
using printtest::readPdfPage;

namespace {

class EnginePrinting : public enginetest::TextsEngineTest {
protected:
    // Built before SetUp() runs, from the base class's `rt`, which already exists when members of
    // this class are initialised.
    std::shared_ptr<platform::PrintSink> sink = platform::PrintSink::install(rt);
    const testsupport::ScratchDir scratch;
    // Initialised from `scratch`, so it has to stay declared after it.
    const std::filesystem::path folder = scratch.path();

    void SetUp() override {
        TextsEngineTest::SetUp();
        sink->accept(folder);
    }
};

TEST_F(EnginePrinting, CapturePrintPrintsTheAreaOverWhiteAtItsOwnSize) {
    auto source = std::make_shared<platform::Sprite>();
    source->addChild(box(0, 0, 100, 200));
    source->addChild(box(50, 50, 20, 20, 0x0000FF));
    layer("content")->addChild(source);
    const int appChildren = app->numChildren();

    engine->capturePrint(source, 40, 40, 60, 180);
    ASSERT_EQ(sink->pages().size(), 1u);
    auto p = readPdfPage(sink->pages().at(0));
    // The square at (50, 50) lies 10 units inside an area whose corner is (40, 40), and both boxes
    // carry the same offset of 18.
    expectBox(p.boxOf(isBlue), {18 + 10, 18 + 10, 20, 20}, "the blue square, shifted by the area's corner");
    // The area covers y from 40 to 220 but the source ends at 200, so 160 of the 180 units asked
    // for hold ink.
    expectBox(p.boxOf(printtest::isRed), {18, 18, 60, 160}, "the source within the area");
    EXPECT_EQ(p.rgb(18 + 30, 18 + 175), 0xFFFFFFu) << "white below the source";
    EXPECT_EQ(app->numChildren(), appChildren) << "the print holder left the application object";

    // Zero, negative, too large and not-a-number sizes are all refused. Clearing the traces first
    // makes each size produce its own message.
    for (auto [w, h] : std::vector<std::pair<double, double>>{{0, 10}, {10, -1}, {9000, 10}, {std::nan(""), 10}, {1e300, 10}}) {
        traces.clear();
        engine->capturePrint(source, 0, 0, w, h);
        EXPECT_TRUE(traces.contains("capturePrint: nothing printed")) << w << "x" << h;
    }
    // The count is still that of the first capture: a refused size does not even ask for a print
    // job.
    EXPECT_EQ(sink->jobsAsked(), 1);
}

TEST_F(EnginePrinting, PrintPrintsTheObjectAloneCentredAndPutsItBack) {
    auto shape = box(0, 0, 100, 150);
    layer("content")->addChild(shape);
    const int before = app->numChildren();
    engine->print(shape);
    ASSERT_EQ(sink->pages().size(), 1u);
    // Centring 100 by 150 in an area of 559 by 806 gives (559 - 100) / 2 = 229.5 and (806 - 150) /
    // 2 = 328.
    expectBox(readPdfPage(sink->pages().at(0)).boxOf(isInk), {18 + 229.5, 18 + 328, 100, 150}, "the object");
    EXPECT_EQ(shape->parent(), layer("content"));
    EXPECT_EQ(app->numChildren(), before);
}

} // namespace
