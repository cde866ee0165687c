/*
 * Prints through PrintManager and PrintableSprite into a print sink, then reads the resulting PDF
 * pages back and measures where the colours landed. Red marks the body of what is printed and blue
 * a corner or the CADRE, so a page shows place, size and turn together. The expected boxes are
 * worked out from the printable area of the page format set on the sink. The tests also check that
 * holders, clips and shapes leave the display list as they should, whether or not the job was
 * accepted. Pages pile up in the sink during a test, so the loops note the count before they
 * print.
 */
#include "support/TestRuntime.h"
#include "engine/TextsEngineTest.h"
#include "engine/errors/GameEngineError.h"
#include "engine/medias/MediaImageBatch.h"
#include "engine/print/PrintManager.h"
#include "engine/print/PrintableSprite.h"
#include "engine/print/PdfPages.h"
#include "engine/print/PrintTestSupport.h"
#include "platform/core/display/Bitmap.h"
#include "platform/core/display/MovieClip.h"
#include "platform/print/PrintSink.h"
#include "platform/render/CairoRenderService.h"
#include "support/ScratchDir.h"

#include <gtest/gtest.h>

#include <cmath>

using platform::PrintOrientation;
using platform::PrintPageFormat;
using platform::Rect;
using printtest::box;
using printtest::expectBox;
using printtest::isBlue;
using printtest::isInk;
using printtest::readPdfPage;

namespace {

// The printable area stays 18 off every edge: 595 - 2 * 18 = 559 and 842 - 2 * 18 = 806. The
// expected boxes are computed from these numbers, so a change here moves them all.
const PrintPageFormat kPortrait{595, 842, {18, 18, 559, 806}, PrintOrientation::Portrait};
const PrintPageFormat kLandscape{842, 595, {18, 18, 806, 559}, PrintOrientation::Landscape};

// A solid red picture with a blue 20 by 20 square at its top-left corner,
// to tell how it was turned.
platform::BitmapDataPtr picture(int w, int h) {
    // These colours carry an alpha byte in front, 0xFF for opaque, unlike the six-digit colours
    // passed to box.
    auto data = std::make_shared<platform::BitmapData>(w, h, false, 0xFFFF0000);
    data->fillRect({0, 0, 20, 20}, 0xFF0000FF);
    return data;
}

// A clip of w by h in red, with the blue corner square.
platform::MovieClipPtr clipOf(double w, double h) {
    auto clip = std::make_shared<platform::MovieClip>();
    clip->addChild(box(0, 0, w, h));
    // Added last, so that it lies over the red and stays visible.
    clip->addChild(box(0, 0, 20, 20, 0x0000FF));
    return clip;
}

// gtest builds a new fixture for each test, so page and job counts start afresh. Members are built
// in the order written, which matters here: the sink is installed in rt, and folder is taken from
// scratch.
class Printing : public ::testing::Test {
protected:
    TestRuntime rt{{".", 800, 600, 24}};
    platform::TraceCapture traces;
    std::shared_ptr<platform::PrintSink> sink = platform::PrintSink::install(rt);
    // A folder of the test's own: test runs of other checkouts may run at once.
    const testsupport::ScratchDir scratch;
    const std::filesystem::path folder = scratch.path();

    // Jobs are accepted unless a test calls refuse() itself.
    void SetUp() override { sink->accept(folder); }

    // Reads the page anew at each call. Callers assert the number of pages first, so that the
    // index exists.
    printtest::PdfPage page(size_t i) const { return readPdfPage(sink->pages().at(i)); }
};

// ----- PrintManager -----

TEST_F(Printing, ThePrintManagerIsOneInstanceAndCannotBeMadeWithoutItsToken) {
    EXPECT_EQ(engine::PrintManager::getInstance(rt), engine::PrintManager::getInstance(rt));
    try {
        // The constructor has to throw, so the FAIL after it is reached only if the object could
        // be made.
        engine::PrintManager manager;
        FAIL() << "made without a token";
    } catch (const engine::GameEngineError& e) {
        EXPECT_STREQ(e.what(), "Use getInstance for PrintManager");
    }
}

struct BatchCase {
    const char* what;
    int w, h;
    Rect printed;      // where the picture lies on the page
    bool turned;       // its top-left corner is then at the bottom-left
};

// A picture wider than high is turned a quarter counterclockwise, even on landscape paper, then
// shrunk by the tighter ratio and put at the top-left of the printable area. On portrait, 800x600
// becomes 600x800, scaled by min(559/600, 806/800) = 0.932 to 559 by 745.3. On landscape the
// height is the limit: 559/800 = 0.699 gives 419.3 by 559. 1000x2000 is not turned and shrinks by
// 806/2000 to 403 by 806.
TEST_F(Printing, ABatchPrintsOnePagePerImageTurnedAndShrunkToThePageButNeverEnlarged) {
    for (const auto& [format, cases] : std::vector<std::pair<PrintPageFormat, std::vector<BatchCase>>>{
             {kPortrait,
              {{"800x600, portrait paper", 800, 600, {18, 18, 559, 745.3}, true},
               {"1000x2000, larger", 1000, 2000, {18, 18, 403, 806}, false},
               {"150x250, small", 150, 250, {18, 18, 150, 250}, false}}},
             {kLandscape, {{"800x600, landscape paper", 800, 600, {18, 18, 419.3, 559}, true}}}}) {
        sink->format = format;
        // Pages of the earlier format are still in the sink, so those of this pass start at this
        // index.
        const size_t first = sink->pages().size();
        auto container = std::make_shared<platform::Sprite>();
        // A child present beforehand shows that printing removes the holder and nothing else.
        container->addChild(box(0, 0, 10, 10));
        engine::MediaImageBatch batch;
        for (const auto& c : cases) {
            auto media = std::make_shared<engine::MediaImage>(rt);
            media->bitmap = std::make_shared<platform::Bitmap>(picture(c.w, c.h), true);
            batch.addMediaImage(media);
        }
        auto manager = engine::PrintManager::getInstance(rt);
        manager->setPrintMc(container);
        // setPrintMc puts the holder at index 0, below the child already there. Its position and
        // turn are expected to be the same for both papers.
        ASSERT_EQ(container->numChildren(), 2);
        auto holder = container->getChildAt(0);
        EXPECT_EQ(holder->x(), -400);
        EXPECT_EQ(holder->y(), 300);
        EXPECT_EQ(holder->rotation(), -90);
        manager->printExternalImageArray(batch);

        EXPECT_EQ(container->numChildren(), 1) << "the holder leaves the container";
        ASSERT_EQ(sink->pages().size(), first + cases.size());
        for (size_t i = 0; i < cases.size(); ++i) {
            const auto& c = cases[i];
            auto p = page(first + i);
            EXPECT_EQ(p.pageCount, 1);
            EXPECT_NEAR(p.width, format.paperWidth, 0.5) << c.what;
            EXPECT_NEAR(p.height, format.paperHeight, 0.5) << c.what;
            const auto drawn = p.boxOf(isInk);
            expectBox(drawn, c.printed, c.what);
            const auto corner = p.boxOf(isBlue);
            // A failed ASSERT inside expectBox returns from that helper only, so both optionals
            // are checked again here before they are dereferenced.
            ASSERT_TRUE(corner && drawn) << c.what;
            // The left edges meet in both cases, since a counterclockwise quarter turn takes the
            // top-left corner to the bottom-left. The vertical check is what tells a turned
            // picture from an upright one.
            EXPECT_NEAR(corner->x, drawn->x, 1.5) << c.what;
            if (c.turned) EXPECT_NEAR(corner->bottom(), drawn->bottom(), 1.5) << c.what;
            else EXPECT_NEAR(corner->y, drawn->y, 1.5) << c.what;
        }
    }
}

TEST_F(Printing, ARefusedBatchPrintsNothingAndTheHolderStillLeaves) {
    sink->refuse();
    auto container = std::make_shared<platform::Sprite>();
    engine::MediaImageBatch batch;
    auto media = std::make_shared<engine::MediaImage>(rt);
    media->bitmap = std::make_shared<platform::Bitmap>(picture(100, 100));
    batch.addMediaImage(media);
    auto manager = engine::PrintManager::getInstance(rt);
    manager->setPrintMc(container);
    manager->printExternalImageArray(batch);
    // The container started empty, so 0 means that the holder was taken out although the job was
    // refused.
    EXPECT_EQ(container->numChildren(), 0);
    EXPECT_EQ(sink->jobsAsked(), 1);
    EXPECT_TRUE(sink->pages().empty());
}

// ----- PrintableSprite -----

TEST_F(Printing, AClipIsCentredOnItsCadreAndIsBackAtItsPlaceAfterwards) {
    // The CADRE decides the placing, not the 300 by 900 bounds of the clip. Its 100 by 200 is
    // centred in the 559 by 806 area, at 18 + 229.5 = 247.5 and 18 + 303 = 321. The clip's own
    // origin then lies 50 further left and 100 higher, at 197.5 and 221.
    auto parent = std::make_shared<platform::Sprite>();
    rt.stage()->addChild(parent);
    auto clip = std::make_shared<platform::MovieClip>();
    clip->addChild(box(0, 0, 300, 900));
    auto cadre = box(50, 100, 100, 200, 0x0000FF);
    cadre->setName("CADRE");
    clip->addChild(cadre);
    clip->setX(10);
    clip->setY(20);
    // Siblings on both sides make the depth checkable: a clip merely appended on its return would
    // end up at index 2 instead of 1.
    parent->addChild(box(0, 0, 5, 5));
    parent->addChild(clip);
    parent->addChild(box(0, 0, 5, 5));
    // Counted once parent is on the stage, so that a difference after printing can only come from
    // the printable.
    const int stageChildren = rt.stage()->numChildren();

    auto printable = std::make_shared<engine::PrintableSprite>(rt, clip, rt.stage());
    printable->print();

    ASSERT_EQ(sink->pages().size(), 1u);
    auto p = page(0);
    // The red box is cut at 824 = 18 + 806, the lower edge of the printable area; uncut, the clip
    // would reach 221 + 900 = 1121.
    expectBox(p.boxOf(isBlue), {18 + (559 - 100) / 2.0, 18 + (806 - 200) / 2.0, 100, 200}, "the CADRE");
    // The rest of the clip lies around it, its bottom off the printable area.
    expectBox(p.boxOf(printtest::isRed), {18 + 229.5 - 50, 18 + 303 - 100, 300, 824 - 221}, "the clip around it");
    EXPECT_EQ(clip->parent(), parent);
    EXPECT_EQ(parent->getChildIndex(clip), 1);
    EXPECT_EQ(parent->numChildren(), 3) << "the placeholder is gone";
    EXPECT_EQ(clip->x(), 10);
    EXPECT_EQ(clip->y(), 20);
    EXPECT_EQ(rt.stage()->numChildren(), stageChildren) << "the printable left its container";
}

struct TurnCase {
    const char* what;
    PrintPageFormat format;
    double w, h, rotation;
    Rect printed;
    bool cornerTopRight; // turned by 90 degrees: the top-left corner goes to the top-right
};

// Unlike a batch picture, a clip is turned only when its orientation differs from the paper's, and
// then clockwise; it is also centred. 400x200 on portrait becomes 200x400, at 18 + (559 - 200) / 2
// and 18 + (806 - 400) / 2. The clip's own rotation of 10 does not show on the page but must be
// back afterwards. 1000x2000 shrinks by 0.403, which leaves (559 - 403) / 2 = 78 on each side.
TEST_F(Printing, AClipIsTurnedToThePagesOrientationShrunkWhenLargerAndGetsItsTransformBack) {
    const std::vector<TurnCase> cases = {
        {"wide on portrait", kPortrait, 400, 200, 0, {18 + 179.5, 18 + 203, 200, 400}, true},
        {"wide on landscape", kLandscape, 400, 200, 0, {18 + 203, 18 + 179.5, 400, 200}, false},
        {"wide, turned by 10, on portrait", kPortrait, 400, 200, 10, {18 + 179.5, 18 + 203, 200, 400}, true},
        {"larger than the page", kPortrait, 1000, 2000, 0, {18 + 78, 18, 403, 806}, false},
    };
    for (const auto& c : cases) {
        sink->format = c.format;
        const size_t first = sink->pages().size();
        auto clip = clipOf(c.w, c.h);
        clip->setRotation(c.rotation);
        clip->setScaleX(1);
        auto printable = std::make_shared<engine::PrintableSprite>(rt, clip, rt.stage());
        printable->print();
        ASSERT_EQ(sink->pages().size(), first + 1) << c.what;
        auto p = page(first);
        EXPECT_NEAR(p.width, c.format.paperWidth, 0.5) << c.what;
        const auto drawn = p.boxOf(isInk);
        expectBox(drawn, c.printed, c.what);
        if (c.rotation == 0) {
            const auto corner = p.boxOf(isBlue);
            ASSERT_TRUE(corner && drawn) << c.what;
            if (c.cornerTopRight) EXPECT_NEAR(corner->right(), drawn->right(), 1.5) << c.what;
            else EXPECT_NEAR(corner->x, drawn->x, 1.5) << c.what;
            // Holds for turned and upright clips alike, as a clockwise quarter turn keeps the
            // corner at the top.
            EXPECT_NEAR(corner->y, drawn->y, 1.5) << c.what;
        }
        EXPECT_EQ(clip->parent(), nullptr) << c.what << ": a clip without a parent stays without one";
        EXPECT_NEAR(clip->rotation(), c.rotation, 1e-9) << c.what;
        EXPECT_EQ(clip->scaleX(), 1) << c.what;
        EXPECT_EQ(clip->scaleY(), 1) << c.what;
        EXPECT_EQ(clip->x(), 0) << c.what;
    }
}

// Runs once accepted and once refused, because the shape must return to its parent either way. Its
// own position of 30, 40 has no effect on the page: it is centred at (559 - 100) / 2 = 229.5 and
// (806 - 150) / 2 = 328 within the printable area.
TEST_F(Printing, AnObjectThatIsNoClipIsPrintedInAClipAndIsBackInItsParentAtItsDepth) {
    for (bool accepted : {true, false}) {
        if (accepted) sink->accept(folder);
        else sink->refuse();
        auto parent = std::make_shared<platform::Sprite>();
        auto shape = box(30, 40, 100, 150);
        parent->addChild(box(0, 0, 5, 5));
        parent->addChild(shape);
        parent->addChild(box(0, 0, 5, 5));
        auto container = std::make_shared<platform::Sprite>();
        auto held = std::make_shared<engine::PrintableSprite>(rt, shape, container);
        held->print();
        EXPECT_EQ(shape->parent(), parent);
        EXPECT_EQ(parent->getChildIndex(shape), 1);
        EXPECT_EQ(parent->numChildren(), 3);
        EXPECT_EQ(shape->x(), 30);
        EXPECT_EQ(container->numChildren(), 0);
    }
    ASSERT_EQ(sink->pages().size(), 1u) << "only the accepted job printed";
    expectBox(page(0).boxOf(isInk), {18 + 229.5, 18 + 328, 100, 150}, "the shape");
}

// Bounds are checked before a job is asked for. An empty CADRE means nothing to print even though
// the clip around it has content, and a vertical scale of 0 leaves a filled clip without height.
TEST_F(Printing, AnObjectWithEmptyBoundsPrintsNothingAndSaysWhy) {
    auto emptyCadre = clipOf(100, 100);
    auto cadre = std::make_shared<platform::Sprite>();
    cadre->setName("CADRE");
    emptyCadre->addChild(cadre);
    auto parent = std::make_shared<platform::Sprite>();
    auto emptyShape = std::make_shared<platform::Sprite>();
    parent->addChild(emptyShape);
    auto flattened = clipOf(100, 100);
    flattened->setScaleY(0);
    for (const auto& [object, why] : std::vector<std::pair<platform::DisplayObjectPtr, std::string>>{
             {std::make_shared<platform::MovieClip>(), "the object has empty bounds"},
             {emptyCadre, "its \"CADRE\" has empty bounds"},
             {emptyShape, "the object has empty bounds"},
             {flattened, "the object has empty bounds"}}) {
        // Several cases expect the same words, so a trace left by the case before could hide a
        // missing one.
        traces.clear();
        auto printable = std::make_shared<engine::PrintableSprite>(rt, object, rt.stage());
        printable->print();
        EXPECT_TRUE(traces.contains("print: nothing to print, " + why));
    }
    EXPECT_EQ(sink->jobsAsked(), 0) << "no dialog for nothing to print";
    EXPECT_TRUE(sink->pages().empty());
    EXPECT_EQ(emptyShape->parent(), parent);
}

} // namespace
