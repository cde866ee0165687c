// The session a runtime owns: one state of each kind, made at first use,
// ending with its runtime; a runtime made after it starts from nothing.
#include "platform/core/runtime/Runtime.h"
#include "platform/core/runtime/Session.h"

#include <gtest/gtest.h>

#include <vector>

using platform::Runtime;
using platform::Session;

namespace {
struct Counter {
    int value = 0;
};
// Writes its id into the log as it is destroyed, which makes the order of destruction visible. The
// log is held by reference and must outlive the object.
struct Noted {
    explicit Noted(std::vector<int>& into, int number) : log(into), id(number) {}
    ~Noted() { log.push_back(id); }
    std::vector<int>& log;
    int id;
};
// States are told apart by type, so two empty subclasses are enough to get two separate entries.
struct First : Noted {
    using Noted::Noted;
};
struct Second : Noted {
    using Noted::Noted;
};
} // namespace

TEST(Session, OneStateOfEachKindMadeAtFirstUse) {
    Session session;
    int made = 0;
    // Counts its own calls: a second call would mean the session had lost or replaced its state.
    auto make = [&made] {
        ++made;
        return std::make_shared<Counter>();
    };
    session.state<Counter>(make).value = 5;
    EXPECT_EQ(session.state<Counter>(make).value, 5);
    EXPECT_EQ(made, 1);
}

TEST(Session, StatesEndNewestFirstWithTheSession) {
    // Declared outside the block because the destructors write to it while the session ends.
    std::vector<int> log;
    {
        Session session;
        session.state<First>([&] { return std::make_shared<First>(log, 1); });
        session.state<Second>([&] { return std::make_shared<Second>(log, 2); });
        EXPECT_TRUE(log.empty());
    }
    EXPECT_EQ(log, (std::vector<int>{2, 1}));
}

TEST(Session, ASeedRepeatsTheDrawsWhichStayBelowOne) {
    Session a, b;
    a.seedRandom(7);
    b.seedRandom(7);
    for (int i = 0; i < 100; ++i) {
        const double x = a.random();
        // One session draws through random() and the other through the source it hands out; both
        // must walk the same sequence, so exact equality is right here.
        EXPECT_EQ(x, b.randomSource()());
        EXPECT_GE(x, 0.0);
        EXPECT_LT(x, 1.0);
    }
}

TEST(Session, RuntimesOneAfterTheOtherStartWithFreshState) {
    for (int run = 0; run < 2; ++run) {
        Runtime rt;
        // Without a maker the state is default-constructed, so the value starts at 0.
        auto& counter = rt.session().state<Counter>();
        EXPECT_EQ(counter.value, 0) << "run " << run;
        // A value left behind on purpose: if state leaked, the second run would read 42.
        counter.value = 42;
    }
}
