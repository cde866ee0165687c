/*
 * Follows a pausable timer on the runtime's clock by recording the time of each tick. Tests
 * advance to absolute times around pause, resume and start, so the expected ticks can be worked
 * out from the time already used in the interval. A pause shortens delay() to what is left, while
 * initialDelay() keeps the full length for later intervals.
 */
#include "support/TestRuntime.h"
#include "engine/timers/ExtendedTimer.h"
#include "platform/core/runtime/Runtime.h"
#include "platform/core/runtime/Trace.h"

#include <gtest/gtest.h>

namespace {

class Extended : public ::testing::Test {
protected:
    TestRuntime rt{{".", 800, 600, 24}};
    std::vector<double> ticks;

    // With repeat 0 the timer has no tick limit. The listener captures the fixture and appends to
    // one shared list, so a test with two timers sees the sum of their ticks.
    std::shared_ptr<engine::ExtendedTimer> timer(double delay, int repeat = 0) {
        auto t = std::make_shared<engine::ExtendedTimer>(delay, repeat);
        t->on(platform::TimerEvent::TIMER, [this](platform::Event&) { ticks.push_back(rt.now()); });
        return t;
    }
};

TEST_F(Extended, APauseKeepsTheRestOfTheIntervalAndTheNextTickHasTheFullDelay) {
    auto t = timer(1000);
    t->start();
    rt.advanceTo(400);
    t->pause();
    EXPECT_TRUE(t->paused());
    EXPECT_FALSE(t->running());
    EXPECT_EQ(t->delay(), 600);
    EXPECT_EQ(t->initialDelay(), 1000);
    rt.advanceTo(5000);
    EXPECT_TRUE(ticks.empty());
    t->resume();
    // 600 ms were left at the pause, so the resume at 5000 ticks at 5600, and the next interval is
    // the full 1000 again.
    rt.advanceTo(7000);
    EXPECT_EQ(ticks, (std::vector<double>{5600, 6600}));
    EXPECT_EQ(t->delay(), 1000);
}

TEST_F(Extended, TwoPausesInOneIntervalAddUp) {
    auto t = timer(1000);
    t->start();
    rt.advanceTo(400);
    t->pause();
    rt.advanceTo(1000);
    t->resume();
    rt.advanceTo(1200);
    t->pause();
    rt.advanceTo(3000);
    t->resume();
    // The interval used 400 ms, then 200 ms more, so 400 remain at the resume at 3000.
    rt.advanceTo(3500);
    EXPECT_EQ(ticks, (std::vector<double>{3400}));
}

TEST_F(Extended, APauseWhenTheIntervalIsUsedUpLeavesNothingAndTheResumeTicksAtOnce) {
    auto t = timer(1000);
    // Due at the same time and started first, so it is heard first: the
    // extended timer's tick is late when it pauses it.
    auto other = std::make_shared<platform::Timer>(1000, 1);
    other->on(platform::TimerEvent::TIMER, [&](platform::Event&) { t->pause(); });
    other->start();
    t->start();
    rt.advanceTo(1500);
    EXPECT_TRUE(ticks.empty());
    EXPECT_TRUE(t->paused());
    EXPECT_LE(t->delay(), 1);
    t->resume();
    // At most 1 ms was left at the resume at 1500, so the tick is due by 1501.
    rt.advanceTo(1502);
    EXPECT_EQ(ticks.size(), 1u);
}

TEST_F(Extended, PauseAndResumeOutOfTurnAndAUsedUpCountDoNothing) {
    platform::TraceCapture traces;
    auto t = timer(100, 3);
    t->pause();
    EXPECT_FALSE(t->paused());
    t->resume();
    EXPECT_FALSE(t->running());
    EXPECT_TRUE(traces.contains("ExtendedTimer _paused false"));
    t->start();
    rt.advanceTo(1000);
    EXPECT_EQ(ticks.size(), 3u);
    // All 3 ticks are spent, and start does not reset the count.
    t->start();
    rt.advanceTo(2000);
    EXPECT_EQ(ticks.size(), 3u);

    // A count used up while paused: resume leaves it paused.
    auto u = timer(100, 2);
    u->start();
    rt.advanceBy(150);
    u->pause();
    // One tick came at 100, so lowering the limit to 1 leaves nothing to resume.
    u->setRepeatCount(1);
    traces.clear();
    u->resume();
    rt.advanceBy(500);
    EXPECT_TRUE(u->paused());
    // Three ticks from t and one from u.
    EXPECT_EQ(ticks.size(), 4u);
    EXPECT_TRUE(traces.contains("ExtendedTimer currentCount 1"));
    EXPECT_TRUE(traces.contains("ExtendedTimer repeatCount 1"));
}

TEST_F(Extended, AStartAfterAPauseAndANewDelayGiveFullIntervals) {
    auto t = timer(1000);
    t->start();
    rt.advanceTo(700);
    t->pause();
    // Drops the 300 ms that were left: the tick comes at 700 + 1000.
    t->start();
    rt.advanceTo(1800);
    EXPECT_EQ(ticks, (std::vector<double>{1700}));
    t->setDelay(200);
    EXPECT_EQ(t->initialDelay(), 200);
    // The interval begun at 1700 still ends at 2700; the next lasts 200, to 2900.
    rt.advanceTo(3000);
    EXPECT_EQ(ticks, (std::vector<double>{1700, 2700, 2900})) << "the interval under way keeps its length";
}

} // namespace
