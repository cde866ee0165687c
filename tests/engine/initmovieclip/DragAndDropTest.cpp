/*
 * Drives draggable pieces with pointer input and frames run by hand, then checks where a piece
 * stands, its depth in its parent and which handlers ran. A test arms pieces through `arm`, which
 * attaches logging handlers to the clip before handing it to the plain or the toggle module.
 * Pointer input and frames are separate steps: a held piece takes the pointer's place only when a
 * frame runs, so each `moveTo` needs a `runFrames` before the position is checked. Handler calls
 * gather in the shared `calls` log, which `takeCalls` returns and empties, so an expectation
 * covers only what was logged since the last emptying.
 */
#include "engine/initmovieclip/InitDragAndDropMovieclip.h"

#include "engine/initmovieclip/InitDragAndDropMovieclipToggle.h"
#include "engine/initmovieclip/InteractiveTestSupport.h"

using platform::MovieClipPtr;
using platform::Record;
using platform::Value;

namespace {

// A board at (100, 50) scaled by 2, holding three pieces; the pointer
// positions below are on the stage.
class DragAndDrop : public interactivetest::InteractiveTest {
protected:
    std::shared_ptr<platform::Sprite> board = std::make_shared<platform::Sprite>();
    MovieClipPtr piece, other;

    // The order of creation fixes the depths in the board: `piece` is child 0, `other` child 1 and
    // the last, unnamed piece child 2. A stage point (x, y) is ((x - 100) / 2, (y - 50) / 2) in
    // the board, and the expected positions below follow from that.
    void SetUp() override {
        board->setX(100);
        board->setY(50);
        board->setScaleX(2);
        board->setScaleY(2);
        stage()->addChild(board);
        // Squares of 100 drawn from their origin: the first piece covers the
        // stage from (120, 70) to (320, 270), the other one lies to its right.
        piece = clip({"E1", "E2", "E3"}, false, board, 10, 10);
        // Covers the stage from (500, 70) to (700, 270), so a pointer at (520, 100) hits it and
        // misses the first piece.
        other = clip({"E1", "E2", "E3"}, false, board, 200, 10);
        // Stands on top at the start, so that raising another piece shows as a change of index to
        // 2.
        clip({"E1"}, false, board, 10, 150);
    }
    void arm(const MovieClipPtr& c, Record extra = {}, bool toggle = false) {
        auto& a = on(c);
        // These handlers go onto the clip's attachments and not into the options, so the module
        // has to find them there.
        a.assign({{"onMouseDown", logger("down", c)},
                  {"onMouseUp", logger("up", c)},
                  {"onRollOver", logger("over", c)},
                  {"onRollOut", logger("out", c)}});
        Record options{{"mc", Value(c)}};
        // Set after `mc`, so an extra option of the same name would replace it.
        for (const auto& [k, v] : extra.items()) options.set(k, v);
        if (toggle)
            engine::InitDragAndDropMovieclipToggle::InitMc(options);
        else
            engine::InitDragAndDropMovieclip::InitMc(options);
    }
    int frames = 0;
    void countFrames(const MovieClipPtr& c) {
        // Counts the frames in which the module calls the clip's own `onEnterFrame`; the tests
        // expect that only while the piece is held.
        on(c).onEnterFrame = [this](const Record&) { ++frames; };
    }
    platform::Point position(const MovieClipPtr& c) { return {c->x(), c->y()}; }
};

// One whole drag from home and back: arming records the home and depth, the press raises the
// piece, frames move it, the release stops it, and `returnOrigPoint` sends it home.
TEST_F(DragAndDrop, APieceFollowsThePointerEachFrameInItsParentsCoordinatesAndIsRaised) {
    arm(piece);
    countFrames(piece);
    EXPECT_EQ(on(piece).origPoint, (platform::Point{10, 10}));
    EXPECT_EQ(on(piece).pDepth, 0);
    EXPECT_EQ(piece->currentFrameLabel(), "E1");

    press(150, 100);
    EXPECT_TRUE(on(piece).clicked);
    EXPECT_EQ(board->getChildIndex(piece), 2);
    // The press comes with no move before it, so the pointer's arrival on the piece is reported
    // first, then the press itself.
    EXPECT_EQ(takeCalls(), "over, down");
    moveTo(300, 250);
    EXPECT_EQ(position(piece), (platform::Point{10, 10})); // not before the frame
    rt.runFrames(1);
    // (300 - 100) / 2 = 100 and (250 - 50) / 2 = 100: the piece's origin goes to the pointer
    // itself, without keeping the offset at which it was grabbed.
    EXPECT_EQ(position(piece), (platform::Point{100, 100}));
    moveTo(500, 450);
    rt.runFrames(2);
    EXPECT_EQ(position(piece), (platform::Point{200, 200}));
    // One frame after the first move and two after the second; the count must stay at 3 once the
    // piece is released.
    EXPECT_EQ(frames, 3);
    // The roll-over's look stays: a held piece's look is the module's business.
    EXPECT_EQ(piece->currentFrameLabel(), "E2");

    release(500, 450);
    EXPECT_EQ(takeCalls(), "up");
    moveTo(120, 70);
    rt.runFrames(2);
    EXPECT_EQ(position(piece), (platform::Point{200, 200}));
    EXPECT_EQ(frames, 3);
    on(piece).returnOrigPoint();
    EXPECT_EQ(position(piece), (platform::Point{10, 10}));
}

// The release has to be heard even when the pointer is no longer over the piece, or the piece
// would stay held.
TEST_F(DragAndDrop, EachReleaseIsReportedOnceWhereverItHappens) {
    arm(piece, {{"changePos", false}}); // the piece stays home, so the release can miss it
    struct Case {
        const char* where;
        double x, y;
        platform::DisplayObjectPtr target;
    };
    for (const auto& k : {Case{"over the piece", 150, 100, piece}, Case{"over another clip", 520, 100, other},
                          Case{"over the bare stage", 750, 580, stage()}}) {
        press(150, 100);
        moveTo(k.x, k.y);
        rt.runFrames(1);
        // Makes sure the release point really lies over what the case names; otherwise a case
        // could pass without testing a miss.
        ASSERT_EQ(stage()->pointerTarget(k.x, k.y), k.target) << k.where;
        calls.clear();
        release(k.x, k.y);
        EXPECT_EQ(takeCalls(), "up") << k.where;
        EXPECT_FALSE(on(piece).clicked) << k.where;
        // Leaves the piece so that the next round starts from outside it; the roll-out this may
        // log is cleared before it can count.
        moveTo(0, 0);
    }
    calls.clear();
    // Neither a stray release nor a full click on the bare stage may reach the armed piece.
    release(750, 580); // nothing held
    press(750, 580);
    release(750, 580);
    EXPECT_EQ(takeCalls(), "");
}

TEST_F(DragAndDrop, ChangeDepthAndChangePosFalseKeepTheDepthAndThePlace) {
    arm(piece, {{"changeDepth", false}, {"changePos", false}});
    countFrames(piece);
    press(150, 100);
    moveTo(400, 400);
    rt.runFrames(2);
    EXPECT_EQ(board->getChildIndex(piece), 0);
    EXPECT_EQ(position(piece), (platform::Point{10, 10}));
    // `onEnterFrame` still runs for both held frames, although the piece itself does not move.
    EXPECT_EQ(frames, 2);

    // Only the boolean false counts.
    release(400, 400);
    // Neither 0 nor null switches the behaviour off, so this piece is raised to index 2 and
    // follows the pointer to ((520 - 100) / 2, (100 - 50) / 2) = (210, 25).
    arm(other, {{"changeDepth", 0}, {"changePos", Value::null()}});
    press(520, 100);
    rt.runFrames(1);
    EXPECT_EQ(board->getChildIndex(other), 2);
    EXPECT_EQ(position(other), (platform::Point{210, 25}));
}

TEST_F(DragAndDrop, RollStatesShowOnlyWhileThePieceIsFreeAndADisabledPieceIsNotPickedUp) {
    arm(piece);
    moveTo(150, 100);
    EXPECT_EQ(piece->currentFrameLabel(), "E2");
    EXPECT_EQ(takeCalls(), "over");
    press(150, 100);
    moveTo(700, 550); // no frame runs: the pointer leaves the held piece and comes back
    moveTo(150, 100);
    // Leaving and re-entering while held logs neither "out" nor "over"; only the press is left in
    // the log.
    EXPECT_EQ(takeCalls(), "down");
    EXPECT_EQ(piece->currentFrameLabel(), "E2");
    release(150, 100);
    // Once the piece is free again, leaving it brings back the rest frame.
    moveTo(700, 550);
    EXPECT_EQ(piece->currentFrameLabel(), "E1");
    calls.clear();

    on(piece).desactive();
    EXPECT_FALSE(piece->buttonMode());
    moveTo(150, 100);
    press(150, 100);
    EXPECT_EQ(takeCalls(), "");
    EXPECT_FALSE(on(piece).clicked);
}

// A piece disabled while held is dropped at the release all the same, so
// that it does not stay stuck to the pointer; the module hears the drop.
TEST_F(DragAndDrop, APieceDisabledWhileHeldIsReleased) {
    arm(piece);
    countFrames(piece);
    press(150, 100);
    // Only the flag is cleared here, without `desactive`, so the drag in progress goes on.
    piece->setEnabled(false);
    moveTo(300, 250);
    rt.runFrames(1);
    EXPECT_EQ(position(piece), (platform::Point{100, 100})); // it still follows until the release
    calls.clear();
    release(300, 250);
    EXPECT_EQ(takeCalls(), "up");
    EXPECT_FALSE(on(piece).clicked);
    moveTo(500, 450);
    rt.runFrames(2);
    EXPECT_EQ(position(piece), (platform::Point{100, 100}));
    EXPECT_EQ(frames, 1);
}

// Here `kill` comes in the middle of a drag: following stops at once and the later release goes
// unheard.
TEST_F(DragAndDrop, KillEndsAllListeningAndLeavesThePieceWhereItIs) {
    arm(piece);
    press(150, 100);
    moveTo(300, 250);
    rt.runFrames(1);
    on(piece).kill();
    moveTo(500, 450);
    rt.runFrames(1);
    release(500, 450);
    EXPECT_EQ(position(piece), (platform::Point{100, 100}));
    // `kill` does not reset the held state, so `clicked` stays true until the piece is armed
    // again.
    EXPECT_TRUE(on(piece).clicked);
    EXPECT_FALSE(piece->buttonMode());
    calls.clear();
    // The piece now covers the stage from (300, 250) to (500, 450), so this press does land on it
    // and the silence comes from `kill`.
    press(300, 250);
    EXPECT_EQ(takeCalls(), "");

    // Armed again, the piece has a new home where it stands.
    arm(piece);
    EXPECT_EQ(on(piece).origPoint, (platform::Point{100, 100}));
    EXPECT_FALSE(on(piece).clicked);
}

// With the toggle, a release neither drops the piece nor calls `onMouseUp`, although that handler
// is attached; `kill` is what ends the hold.
TEST_F(DragAndDrop, TheToggleVariantHoldsThePieceForGoodAndReportsEveryPress) {
    arm(piece, {}, true);
    press(150, 100);
    release(150, 100);
    moveTo(300, 250);
    rt.runFrames(1);
    EXPECT_EQ(position(piece), (platform::Point{100, 100}));
    // The piece's origin is at stage (300, 250) by now, so this second press falls inside it and
    // is reported again.
    press(310, 260);
    release(310, 260);
    EXPECT_EQ(takeCalls(), "over, down, down");
    EXPECT_TRUE(on(piece).clicked);
    on(piece).kill();
    moveTo(500, 450);
    rt.runFrames(1);
    EXPECT_EQ(position(piece), (platform::Point{100, 100}));
}

TEST_F(DragAndDrop, AMissingClipOrTimelineArmsNothingButTheHomeIsWritten) {
    // The board is a sprite and not a movie clip, so it is refused just as if no clip had been
    // given.
    engine::InitDragAndDropMovieclip::InitMc(Record{{"mc", Value(board)}});
    EXPECT_TRUE(traces.contains("/!ERREUR ! CLIP INEXISTANT"));
    // Built without the support's `clip`, which would have bound an engine timeline to it.
    auto bare = coretest::Timeline(1).clip();
    bare->setX(30);
    board->addChild(bare);
    engine::InitDragAndDropMovieclip::InitMc(Record{{"mc", Value(bare)}});
    EXPECT_TRUE(traces.contains("/!ERREUR ! CE CLIP DE POSSEDE PAS DE timeline"));
    EXPECT_EQ(on(bare).origPoint, (platform::Point{30, 0}));
    // The board already holds three pieces, so this fourth child is at index 3; home and depth are
    // recorded even though arming stops at the missing timeline.
    EXPECT_EQ(on(bare).pDepth, 3);
    EXPECT_FALSE(on(bare).Actions);
}

} // namespace
