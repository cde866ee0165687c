/*
 * Checks the two kinds of cursor. NativeCursor registers pictures with the device and then picks a
 * system or named cursor by name; engine::Cursor shows a clip that a timer keeps at the pointer,
 * and gives way to the system pointer for some looks. The tests drive a headless runtime by moving
 * the pointer and advancing the clock, then read the clip's position and the device's cursor
 * state.
 */
#include "support/TestRuntime.h"
#include "engine/TextsEngineTest.h"
#include "engine/cursor/CursorTestSupport.h"

#include "engine/cursor/Cursor.h"
#include "engine/cursor/CursorImages.h"
#include "engine/cursor/NativeCursor.h"
#include "engine/text/TextBloc.h"
#include "platform/core/CoreTestSupport.h"
#include "platform/core/runtime/Trace.h"

#include <gtest/gtest.h>

using namespace enginetest;
using cursortest::cursorClip;
using cursortest::headless;
using platform::CursorKind;
using platform::Record;
using platform::Value;

namespace {

class NativeCursors : public ::testing::Test {
protected:
    TestRuntime rt{{".", 800, 600, 24}};
    platform::TraceCapture traces;
};

TEST_F(NativeCursors, TheEightCursorsAreRegisteredEachHoldingItsHotSpot) {
    const std::vector<std::tuple<std::string, double, double>> table = {
        {"bouche", 7, 5}, {"doigtB", 8, 16}, {"doigtD", 16, 8}, {"doigtG", 0, 8},
        {"doigtH", 8, 0}, {"hautParleur", 8, 8}, {"mainF", 8, 6}, {"oeil", 8, 6}};
    engine::NativeCursor set(platform::Runtime::instance());
    auto& device = headless(rt);
    ASSERT_EQ(device.cursors.size(), table.size());
    ASSERT_EQ(set.listeNomCurseurs.size(), table.size());
    for (size_t i = 0; i < table.size(); ++i) {
        const auto& [name, hx, hy] = table[i];
        EXPECT_EQ(set.listeNomCurseurs[i], name);
        const auto& registered = device.cursors.at(name);
        ASSERT_EQ(registered.first.size(), 1u) << name << ": one frame";
        EXPECT_EQ(registered.second.x, hx) << name;
        EXPECT_EQ(registered.second.y, hy) << name;
        const auto& image = registered.first.front();
        // These bounds have to hold before the pixel is read. The shift then leaves the top byte,
        // the alpha, and 0x80 asks for at least half opaque.
        ASSERT_LT(hx, image->width()) << name;
        ASSERT_LT(hy, image->height()) << name;
        EXPECT_GE(image->getPixel32(int(hx), int(hy)) >> 24, 0x80u) << name << ": the hot spot lies on the picture";
        EXPECT_EQ(image->getPixel32(0, image->height() - 1) >> 24, 0u) << name << ": the rest is transparent";
    }
    EXPECT_THROW(engine::drawCursorImage("Oeil"), std::invalid_argument);
}

TEST_F(NativeCursors, NamesChooseTheSystemOrANamedCursorCaseIncluded) {
    struct Case {
        const char* name;
        CursorKind kind;
        const char* named; // the named cursor shown, or "" for none
        bool refused;
    };
    const Case cases[] = {
        {"main", CursorKind::Hand, "", false},     {"mainO", CursorKind::Hand, "", false},
        {"HAND", CursorKind::Hand, "", false},     {"hand", CursorKind::Auto, "", true},
        {"", CursorKind::Arrow, "", false},        {"fleche", CursorKind::Arrow, "", false},
        {"ARROW", CursorKind::Arrow, "", false},   {"Arrow", CursorKind::Auto, "", true},
        {"auto", CursorKind::Auto, "", false},     {"AUTO", CursorKind::Auto, "", false},
        {"oeil", CursorKind::Auto, "oeil", false}, {"OEIL", CursorKind::Auto, "", true},
        {"doigtH", CursorKind::Auto, "doigtH", false}, {"doigth", CursorKind::Auto, "", true},
        {"doigt", CursorKind::Auto, "", true},
    };
    engine::NativeCursor set(platform::Runtime::instance());
    auto& device = headless(rt);
    for (const auto& c : cases) {
        // Each case starts from Auto, so a look left by the previous name can't pass for this
        // one's. Clearing the traces does the same for the refusal message.
        device.setCursor(CursorKind::Auto);
        traces.clear();
        set.changeCursor(c.name);
        EXPECT_EQ(device.cursor, c.kind) << '"' << c.name << '"';
        EXPECT_EQ(device.namedCursor, c.named) << '"' << c.name << '"';
        EXPECT_EQ(traces.contains(std::string("le curseur ") + c.name + " n'est pas prévu dans NativeCursor"), c.refused)
            << '"' << c.name << '"';
    }
    set.changeCursor("mainF");
    set.stopCursor();
    EXPECT_EQ(device.cursor, CursorKind::Auto);
    EXPECT_EQ(device.namedCursor, "");
}

// The parent already holds one sprite, so being on top is a real condition for the clip. The
// offset 5, -3 is added to the pointer, which puts the clip at 105, 197 for a pointer at 100, 200.
// The fixture holds its own reference to the clip, so its position can be read after the cursor is
// gone.
class DrawnCursor : public NativeCursors {
protected:
    platform::MovieClipPtr clip = cursorClip();
    std::shared_ptr<platform::Sprite> parent = std::make_shared<platform::Sprite>();
    std::shared_ptr<engine::Cursor> cursor;

    void SetUp() override {
        rt.stage()->addChild(parent);
        parent->addChild(std::make_shared<platform::Sprite>());
        cursor = std::make_shared<engine::Cursor>(platform::Runtime::instance(), clip, parent, 5, -3);
    }
    // The clip moves on a timer tick, so the clock has to run a little after the pointer moves
    // before the position can be checked.
    void pointerTo(double x, double y) {
        rt.stage()->pointerMove(x, y);
        rt.advanceBy(2);
    }
};

TEST_F(DrawnCursor, ADrawnLookFollowsThePointerOnTopAndTheSystemLooksGiveThePointerBack) {
    EXPECT_FALSE(clip->mouseEnabled());
    EXPECT_EQ(clip->parent(), nullptr) << "nothing is shown at construction";
    pointerTo(100, 200);
    cursor->change("rond");
    EXPECT_EQ(clip->parent(), parent);
    EXPECT_EQ(parent->getChildIndex(clip), parent->numChildren() - 1);
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_TRUE(clip->visible());
    EXPECT_EQ(clip->x(), 105);
    EXPECT_EQ(clip->y(), 197);
    EXPECT_EQ(headless(rt).cursor, CursorKind::Hidden);
    pointerTo(300, 50);
    EXPECT_EQ(clip->x(), 305);
    EXPECT_EQ(clip->y(), 47);
    // The clip lets the pointer through to what lies below.
    EXPECT_NE(rt.stage()->pointerTarget(305, 47), clip);

    for (const char* system : {"doigt", "fleche"}) {
        // Shows a drawn look first, so each system look has a clip to take down and a timer to
        // stop.
        cursor->change("croix");
        cursor->change(system);
        EXPECT_EQ(clip->parent(), nullptr) << system;
        EXPECT_FALSE(clip->visible()) << system;
        EXPECT_EQ(headless(rt).cursor, CursorKind::Auto) << system << ": no finger cursor, the system pointer";
        EXPECT_EQ(headless(rt).namedCursor, "") << system;
        const double left = clip->x();
        pointerTo(10, 10);
        EXPECT_EQ(clip->x(), left) << system << ": the timer stopped";
    }
}

TEST_F(DrawnCursor, ATickThatMovesTheCursorRedrawsAtOnceAndOnlyThen) {
    auto device = std::make_shared<coretest::CountingDevice>();
    rt.setDevice(device);
    // change places the clip itself, before the first tick, so the ticks that follow find nothing
    // to move.
    cursor->change("rond");
    rt.advanceBy(100);
    EXPECT_EQ(device->refreshes, 0) << "a hundred ticks, the pointer still";
    rt.stage()->pointerMove(30, 40);
    // One tick moves the clip and asks for the refresh; the others in the run find it in place, so
    // the count is 1 and not 100.
    rt.advanceBy(100);
    EXPECT_EQ(device->refreshes, 1);
    EXPECT_EQ(clip->x(), 35);
}

TEST_F(DrawnCursor, ALockedCursorStaysWhereItWasShownUntilUnlocked) {
    pointerTo(100, 100);
    cursor->setLock(true);
    cursor->change("croix");
    EXPECT_EQ(clip->x(), 105) << "shown once at the pointer";
    pointerTo(400, 400);
    EXPECT_EQ(clip->x(), 105);
    // A position set by hand is kept as given, without the offset, because no tick overwrites it
    // during the lock.
    cursor->setX(50);
    rt.advanceBy(5);
    EXPECT_EQ(clip->x(), 50);
    cursor->setLock(false);
    pointerTo(200, 250);
    EXPECT_EQ(clip->x(), 205);
    EXPECT_EQ(clip->y(), 247);
}

TEST_F(DrawnCursor, LockingAtFlecheOnlyStoresTheLock) {
    cursor->setLock(true);
    EXPECT_TRUE(cursor->lock());
    EXPECT_EQ(clip->parent(), nullptr);
    EXPECT_EQ(headless(rt).cursor, CursorKind::Auto);
    pointerTo(60, 70);
    // The look is still placed once, at 60 + 5 and 70 - 3, although the lock was set earlier.
    cursor->change("rond");
    pointerTo(600, 500);
    EXPECT_EQ(clip->x(), 65) << "the following does not start while locked";
    EXPECT_EQ(clip->y(), 67);
}

TEST_F(DrawnCursor, ADestroyedOrDroppedCursorMovesNothingMore) {
    cursor->change("rond");
    cursor->destroy();
    const double destroyedAt = clip->x();
    pointerTo(123, 321);
    EXPECT_EQ(clip->x(), destroyedAt);
    // The object is used again after destroy, then its last reference goes; the clip must stay put
    // in both cases.
    cursor->change("croix");
    cursor.reset();
    const double droppedAt = clip->x();
    pointerTo(10, 20);
    EXPECT_EQ(clip->x(), droppedAt);
}

} // namespace
