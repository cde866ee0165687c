/*
 * Runs tweens on a runtime with a frame every 100 ms and reads the sprite between advances. A
 * tween waits out its delay, takes its start values, moves in a straight line with the clock and
 * calls back once at the end. The caller holds the tween through the returned pointer, and letting
 * go of it stops the movement.
 */
#include "platform/core/display/Stage.h"
#include "platform/core/display/Tween.h"
#include "platform/core/runtime/Runtime.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

class TweenTest : public ::testing::Test {
protected:
    Runtime rt{{{}, 800, 600, 10}}; // a frame every 100 ms
    std::shared_ptr<Sprite> sprite = std::make_shared<Sprite>();
};

TEST_F(TweenTest, WaitsItsDelayThenMovesOnTheClockAndCallsBackOnce) {
    sprite->setX(100);
    int done = 0;
    // Waits until 200 and ends at 600. At 400 it is halfway: x is 100 + (300 - 100) / 2 = 200.
    auto tween = Tween::to(rt, sprite, 400, TweenTarget{.alpha = 0, .x = 300}, 200, [&] { ++done; });
    rt.advanceTo(200);
    EXPECT_DOUBLE_EQ(sprite->alpha(), 1);
    EXPECT_DOUBLE_EQ(sprite->x(), 100);
    rt.advanceTo(400);
    EXPECT_DOUBLE_EQ(sprite->alpha(), 0.5);
    EXPECT_DOUBLE_EQ(sprite->x(), 200);
    EXPECT_DOUBLE_EQ(sprite->y(), 0) << "a property not named stays";
    rt.advanceTo(600);
    EXPECT_DOUBLE_EQ(sprite->alpha(), 0);
    EXPECT_DOUBLE_EQ(sprite->x(), 300);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(tween->running());
    rt.advanceTo(1000);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenTest, StartsFromTheValuesAtTheEndOfItsDelay) {
    auto tween = Tween::to(rt, sprite, 200, TweenTarget{.scaleX = 2}, 100);
    // Changed during the delay: halfway from 3 to 2 is 2.5, while a start value read at creation
    // would give 1.5.
    sprite->setScaleX(3);
    rt.advanceTo(200);
    EXPECT_DOUBLE_EQ(sprite->scaleX(), 2.5);
}

TEST_F(TweenTest, KilledOrDroppedItStopsWhereItIsAndNeverCallsBack) {
    int done = 0;
    auto killed = Tween::to(rt, sprite, 400, TweenTarget{.alpha = 0}, 0, [&] { ++done; });
    auto other = std::make_shared<Sprite>();
    auto dropped = Tween::to(rt, other, 400, TweenTarget{.y = 400}, 0, [&] { ++done; });
    rt.advanceTo(200);
    killed->kill();
    // Dropping the last pointer works like kill, so a tween meant to finish has to be kept.
    dropped.reset();
    const double alpha = sprite->alpha(), y = other->y();
    rt.advanceTo(1000);
    EXPECT_DOUBLE_EQ(sprite->alpha(), alpha);
    EXPECT_DOUBLE_EQ(other->y(), y);
    EXPECT_EQ(done, 0);
}

TEST_F(TweenTest, ACallbackMayDropTheTweenAndAGoneObjectEndsIt) {
    TweenPtr tween;
    int done = 0;
    tween = Tween::to(rt, sprite, 0, TweenTarget{.alpha = 0.25}, 0, [&] {
        ++done;
        // Releases the last pointer from inside the tween's own callback, so the tween must stay
        // valid until that call returns.
        tween.reset();
    });
    rt.advanceTo(100);
    EXPECT_EQ(done, 1);
    EXPECT_DOUBLE_EQ(sprite->alpha(), 0.25);
    auto gone = std::make_shared<Sprite>();
    auto orphan = Tween::to(rt, gone, 100, TweenTarget{.x = 5}, 0, [&] { ++done; });
    // The tween does not keep its object alive; it ends without calling back, and `done` stays at
    // 1.
    gone.reset();
    rt.advanceTo(500);
    EXPECT_FALSE(orphan->running());
    EXPECT_EQ(done, 1);
}

} // namespace
