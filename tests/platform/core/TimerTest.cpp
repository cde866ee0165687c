/*
 * Drives timers, frames and posted completions on the runtime's simulated clock. Advancing the
 * clock runs whatever falls due on the way, in order of time, so the logs can name exact
 * milliseconds without any real waiting. Completions may be posted from another thread, but they
 * run on the thread that moves the loop, ahead of the frame.
 */
#include "CoreTestSupport.h"

#include "platform/core/runtime/Timer.h"
#include "platform/core/runtime/Trace.h"

#include <thread>

using namespace coretest;

namespace {
class Timers : public RuntimeTest {
protected:
    // Logs "<name>@<ms>" for each firing and "<name> done@<ms>" at the end.
    TimerPtr timer(const std::string& name, double delay, int repeat = 0) {
        // Both handlers copy the name and read the clock as they fire. They are registered first,
        // so a handler added by a test runs after the log entry is made.
        auto t = std::make_shared<Timer>(delay, repeat);
        t->on(TimerEvent::TIMER, [this, name](Event&) { log.add(name + "@" + std::to_string(rt.getTimer())); });
        t->on(TimerEvent::TIMER_COMPLETE,
              [this, name](Event&) { log.add(name + " done@" + std::to_string(rt.getTimer())); });
        return t;
    }
    Log log;
};
} // namespace

TEST(TimerCases, OneShotRepeatingAndEndless) {
    struct Case {
        double delay;
        int repeat;
        double runFor;
        const char* expected;
        int count;
        bool running;
    };
    // A repeat of 0 never completes. The firing at 1000 shows that an event due exactly at the end
    // of the advance still runs, and the last row stops 1 ms short of its first.
    const Case cases[] = {
        {100, 1, 1000, "@100 | done@100", 1, false},
        {100, 3, 1000, "@100 | @200 | @300 | done@300", 3, false},
        {250, 0, 1000, "@250 | @500 | @750 | @1000", 4, true},
        {300, 2, 299, "", 0, true},
    };
    for (const auto& tc : cases) {
        Runtime rt({FIXTURES_DIR, 800, 600, 24}); // the clock starts at 0 for each case
        Log log;
        auto t = std::make_shared<Timer>(tc.delay, tc.repeat);
        t->on(TimerEvent::TIMER, [&](Event&) { log.add("@" + std::to_string(rt.getTimer())); });
        t->on(TimerEvent::TIMER_COMPLETE, [&](Event&) { log.add("done@" + std::to_string(rt.getTimer())); });
        t->start();
        EXPECT_TRUE(t->running());
        rt.advanceBy(tc.runFor);
        EXPECT_EQ(log.joined(), tc.expected) << tc.delay << " x" << tc.repeat;
        EXPECT_EQ(t->currentCount(), tc.count);
        EXPECT_EQ(t->running(), tc.running);
        // Stops the timer and clears its count; the further second below shows that no firing was
        // left scheduled.
        t->reset();
        EXPECT_FALSE(t->running());
        EXPECT_EQ(t->currentCount(), 0);
        rt.advanceBy(1000);
        EXPECT_EQ(log.joined(), tc.expected) << "nothing fires after a reset";
    }
}

TEST_F(Timers, StoppedAndRestartedInsideItsOwnHandler) {
    auto repeating = timer("r", 100);
    // Stop keeps the count, so the restart goes on from 1: firings at 100, then 150 and 200 with
    // the new delay, where count 3 ends a timer that would otherwise be endless.
    repeating->on(TimerEvent::TIMER, [&](Event&) {
        if (repeating->currentCount() == 1) {
            repeating->stop();
            repeating->setDelay(50);
            repeating->start();
        } else if (repeating->currentCount() == 3) {
            repeating->stop();
        }
    });
    auto once = timer("o", 70, 1);
    bool again = true;
    // The reset and restart happen before the completion is sent. The first run still reports its
    // completion at 70, and the restarted run must survive it and fire 70 ms later, at 140.
    once->on(TimerEvent::TIMER, [&](Event&) {
        if (!again) return;
        again = false;
        once->reset();
        once->start();
    });
    repeating->start();
    once->start();
    rt.advanceBy(400);
    EXPECT_EQ(log.joined(), "o@70 | o done@70 | r@100 | o@140 | o done@140 | r@150 | r@200");
    EXPECT_FALSE(repeating->running());
    EXPECT_EQ(repeating->currentCount(), 3);
    EXPECT_FALSE(once->running());
    // The reset cleared the first firing, so just the second one counts.
    EXPECT_EQ(once->currentCount(), 1);
}

TEST_F(Timers, TimersAndFramesInterleaveInTimeOrder) {
    auto a = timer("a", 10, 1);
    auto b = timer("b", 30, 1);
    auto r = timer("r", 20, 4);
    // Frames fall due at about 41.67 and 83.33 ms; getTimer drops the fraction, hence 41 and 83 in
    // the log.
    rt.stage()->on(Event::ENTER_FRAME, [&](Event&) { log.add("frame@" + std::to_string(rt.getTimer())); });
    // Started in the reverse of their first due times, so the order in the log has to come from
    // the clock.
    r->start();
    b->start();
    a->start();
    rt.advanceBy(90);
    EXPECT_EQ(log.joined(), "a@10 | a done@10 | r@20 | b@30 | b done@30 | r@40 | frame@41 | r@60 | r@80 | "
                            "r done@80 | frame@83");
}

TEST_F(Timers, TimersDueAtTheSameTimeFireInTheOrderTheyWereScheduled) {
    // All due at 100: the two started at 0 first, then `late` (started at
    // 40), then the second round of `r` (scheduled as its first fired, at 50).
    auto second = timer("second", 100, 1);
    auto first = timer("first", 100, 1);
    auto late = timer("late", 60, 1);
    auto r = timer("r", 50, 2);
    // `first` is started before `second` though it was made after it, which tells the order of
    // starting from the order of creation.
    first->start();
    r->start();
    second->start();
    rt.advanceBy(40);
    late->start();
    rt.advanceBy(100);
    EXPECT_EQ(log.joined(), "r@50 | first@100 | first done@100 | second@100 | second done@100 | late@100 | "
                            "late done@100 | r@100 | r done@100");
}

TEST_F(Timers, ARunningTimerIsKeptAliveByTheRuntime) {
    int fired = 0;
    {
        auto t = std::make_shared<Timer>(10, 2);
        t->on(TimerEvent::TIMER, [&](Event&) { ++fired; });
        // The local pointer ends with the block, so from here on the runtime's schedule is what
        // keeps the timer for both firings.
        t->start();
    }
    rt.advanceBy(100);
    EXPECT_EQ(fired, 2);
}

TEST_F(Timers, TheClockCountsMilliseconds) {
    EXPECT_EQ(rt.now(), 0);
    rt.advanceBy(12.75);
    EXPECT_DOUBLE_EQ(rt.now(), 12.75);
    // The whole milliseconds are cut off, not rounded: 12.75 gives 12.
    EXPECT_EQ(rt.getTimer(), 12);
    // Moves on to the next frame time, about 41.67, and not a full frame length from 12.75.
    rt.runFrames(1);
    EXPECT_NEAR(rt.now(), 1000.0 / 24, 1e-9);
    rt.advanceTo(5); // never backwards
    EXPECT_NEAR(rt.now(), 1000.0 / 24, 1e-9);
    // The fixture's runtime is the one found through both static accessors.
    EXPECT_EQ(&Runtime::instance(), &rt);
    EXPECT_EQ(Runtime::current(), &rt);
}

TEST_F(Timers, CompletionsPostedFromAnotherThreadRunOnTheLoop) {
    // Needs no lock: the worker only posts, and the vectors are written when the loop runs the
    // completions on this thread.
    std::vector<int> order;
    std::vector<std::thread::id> threads;
    std::thread worker([&] {
        for (int i = 0; i < 50; ++i)
            rt.post([&order, &threads, i] {
                order.push_back(i);
                threads.push_back(std::this_thread::get_id());
            });
    });
    worker.join();
    EXPECT_TRUE(order.empty()); // nothing runs until the loop moves
    rt.advanceBy(1);
    // An assertion, so that a short list ends the test before the loop below indexes past its end.
    ASSERT_EQ(order.size(), 50u);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(order[i], i);
    for (auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());
}

TEST_F(Timers, CompletionsRunBeforeTheFrameAndMayQueueMore) {
    TraceCapture capture;
    rt.stage()->on(Event::ENTER_FRAME, [&](Event&) { log.add("frame"); });
    // What a completion posts joins the end of the queue, behind those already waiting, yet still
    // runs before the frame of the same tick.
    rt.post([&] {
        log.add("first");
        rt.post([&] { log.add("queued by first"); });
    });
    // The exception must not leave the loop or hold up the completions behind it; its message goes
    // to the trace.
    rt.post([] { throw std::runtime_error("completion broke"); });
    rt.post([&] { log.add("after the broken one"); });
    rt.runFrames(1);
    EXPECT_EQ(log.joined(), "first | after the broken one | queued by first | frame");
    EXPECT_TRUE(capture.contains("completion broke"));
}
