// The engine's cursor operations: the native set made on first use, the drawn cursor from a record.
#include "engine/TextsEngineTest.h"
#include "engine/cursor/Cursor.h"
#include "engine/cursor/CursorTestSupport.h"
#include "platform/core/runtime/Trace.h"

#include <gtest/gtest.h>

using namespace enginetest;
using cursortest::cursorClip;
using cursortest::headless;
using platform::CursorKind;
using platform::Record;
using platform::Value;

namespace {

using EngineCursors = TextsEngineTest;

// One long sequence on a single engine: later steps rely on the cursor state left by earlier ones,
// so their order matters.
TEST_F(EngineCursors, TheFacadeMakesTheNativeSetOnFirstUseAndTheDrawnCursorFromItsRecord) {
    auto& device = headless(rt);
    engine->stopCursor(); // no native set yet: nothing happens
    EXPECT_TRUE(device.cursors.empty());
    engine->changeCursor("hautParleur");
    // The first change makes the whole set of eight at once, not just the cursor asked for.
    EXPECT_EQ(device.cursors.size(), 8u);
    EXPECT_EQ(device.namedCursor, "hautParleur");
    // Without a name the pointer becomes the arrow, whereas stopCursor hands it back to the system
    // as Auto.
    engine->changeCursor();
    EXPECT_EQ(device.cursor, CursorKind::Arrow);
    engine->stopCursor();
    EXPECT_EQ(device.cursor, CursorKind::Auto);

    Record none{{"code", "NOPE"}};
    // The lookup fails, yet the id built from the code is still written into the record. No cursor
    // object is left behind.
    engine->cursorInit(none);
    EXPECT_EQ(engine->cursor, nullptr);
    EXPECT_TRUE(traces.contains("cursorInit: no cursor clip"));
    EXPECT_EQ(none.get("id"), Value("A_REC122_00_NOPE"));

    auto clip = cursorClip();
    Record options{{"mc", Value(clip)}};
    // The clip is given directly here. The missing entries are filled into the caller's record:
    // the stage as parent and 0 for both offsets.
    engine->cursorInit(options);
    ASSERT_NE(engine->cursor, nullptr);
    EXPECT_EQ(options.get("parent").objectAs<platform::Stage>(), rt.stage());
    EXPECT_EQ(options.get("diffX"), Value(0));
    EXPECT_EQ(options.get("diffY"), Value(0));
    engine->cursor->change("croix");
    EXPECT_EQ(clip->parent(), rt.stage());
    engine->cursorDestroy();
    EXPECT_EQ(engine->cursor, nullptr);
    EXPECT_EQ(clip->parent(), nullptr);
    EXPECT_EQ(device.cursor, CursorKind::Auto);
    engine->cursorDestroy(); // a second one does nothing

    Record again{{"mc", Value(clip)}};
    engine->cursorInit(again);
    engine->cursor->change("rond");
    // An init over a drawn cursor showing takes that one away first.
    auto other = cursorClip();
    Record replace{{"mc", Value(other)}};
    engine->cursorInit(replace);
    EXPECT_EQ(clip->parent(), nullptr);
    EXPECT_EQ(device.cursor, CursorKind::Auto) << "the system pointer is back";
    engine->cursor->change("rond");
    // Called with a drawn cursor still showing, so destroy() itself has to take the clip off the
    // stage.
    engine->destroy();
    EXPECT_EQ(engine->cursor, nullptr) << "destroying the engine switches the cursor back and drops it";
    EXPECT_EQ(other->parent(), nullptr);
}

} // namespace
