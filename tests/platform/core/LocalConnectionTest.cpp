/*
 * Checks how named connections on one runtime reach each other: send() queues a call, and
 * drainCompletions() hands it to the client of the connection holding that name. Heard turns the
 * delivered calls into lines of text that tests can compare. Each test builds its own Runtime
 * first and its connections on top of it, and an expected call can be looked for only after a
 * drain.
 */
#include "platform/core/runtime/LocalConnection.h"
#include "platform/core/runtime/Runtime.h"
#include "platform/core/runtime/Trace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

struct Heard {
    std::vector<std::string> calls;
    // The client captures `this`, so the Heard must stay in place for as long as a delivery can
    // call it. Method and arguments are joined with spaces: first with {1, "two"} is kept as
    // "first 1 two".
    LocalConnection::Client client() {
        return [this](const std::string& method, const List& args) {
            std::string line = method;
            for (const auto& a : args) line += " " + a.toText();
            calls.push_back(line);
        };
    }
};

TEST(LocalConnectionTest, SendsArriveOnTheFrameLoopInOrderAndNamesAreExclusive) {
    Runtime rt;
    TraceCapture traces;
    auto receiver = std::make_shared<LocalConnection>(rt);
    auto sender = std::make_shared<LocalConnection>(rt);
    Heard heard;
    receiver->setClient(heard.client());
    receiver->connect("host");
    // A refusal must change nothing: receiver goes on hearing "host" below, and sender can still
    // take that name later.
    EXPECT_THROW(sender->connect("host"), std::invalid_argument);
    EXPECT_THROW(receiver->connect("other"), std::invalid_argument); // connected already
    EXPECT_THROW(sender->connect(""), std::invalid_argument);

    sender->send("host", "first", {1, "two"});
    sender->send("host", "second");
    sender->send("nobody", "lost");
    EXPECT_TRUE(heard.calls.empty()) << "delivery waits for the frame loop";
    rt.drainCompletions();
    EXPECT_EQ(heard.calls, (std::vector<std::string>{"first 1 two", "second"}));
    EXPECT_TRUE(traces.contains("nobody listens on nobody: lost dropped"));

    // A closed name is free again; a send meanwhile is dropped.
    receiver->close();
    sender->send("host", "late");
    rt.drainCompletions();
    EXPECT_EQ(heard.calls.size(), 2u);
    sender->connect("host");
    EXPECT_EQ(sender->name(), "host");
    // A connection that ends frees its name.
    sender.reset();
    EXPECT_FALSE(rt.localConnections().isConnected("host"));
}

TEST(LocalConnectionTest, ArgumentsAreBoundedPlainData) {
    Runtime rt;
    LocalConnection c(rt);
    const std::string big(LocalConnectionBus::MAX_ARGUMENT_BYTES, 'x');
    // The loop wraps the empty record 20 times, which makes 21 records one inside the other.
    Value deep = Record{};
    for (int i = 0; i < 20; ++i) deep = Record{{"in", deep}};
    const std::vector<std::pair<const char*, List>> refused{
        {"too many", List(LocalConnectionBus::MAX_ARGUMENTS + 1, Value(1))},
        {"too big", {Value(big)}},
        {"too deep", {deep}},
        {"a function", {Value(Function([](const List&) { return Value(); }))}},
    };
    for (const auto& [what, args] : refused) {
        SCOPED_TRACE(what);
        EXPECT_THROW(c.send("x", "m", args), std::invalid_argument);
    }
    // Nothing is drained in this test, so the limits have to be enforced inside send() itself.
    // Nesting alone is no reason to refuse.
    EXPECT_NO_THROW(c.send("x", "m", {Record{{"id", "A"}, {"list", List{1, 2}}}}));
}

// One runtime runs at a time: the next one starts on a bus of its own,
// with the names free and nothing of what the first had queued.
TEST(LocalConnectionTest, AnotherRuntimeHearsNothingOfTheFirst) {
    TraceCapture quiet;
    Heard heardFirst, heardSecond;
    {
        // Locals end in reverse order, so both connections go before the runtime they were built
        // on. heardFirst stands outside the block because it is read after `a` is gone.
        Runtime a;
        auto inA = std::make_shared<LocalConnection>(a);
        inA->setClient(heardFirst.client());
        inA->connect("same");
        LocalConnection fromA(a);
        fromA.send("same", "queued");
        // `a` ends with the send still queued.
    }
    Runtime b;
    auto inB = std::make_shared<LocalConnection>(b);
    inB->setClient(heardSecond.client());
    inB->connect("same");
    LocalConnection fromB(b);
    fromB.send("same", "hello");
    b.drainCompletions();
    EXPECT_TRUE(heardFirst.calls.empty());
    EXPECT_EQ(heardSecond.calls, (std::vector<std::string>{"hello"}));
}

TEST(LocalConnectionTest, AClientThatThrowsIsReportedAndTheNextSendArrives) {
    Runtime rt;
    TraceCapture quiet;
    auto c = std::make_shared<LocalConnection>(rt);
    int calls = 0;
    c->setClient([&](const std::string& m, const List&) {
        // Counted before the throw, so 2 means both sends arrived, while the single diagnostic is
        // for "bad" alone.
        ++calls;
        if (m == "bad") throw std::runtime_error("no such method");
    });
    c->connect("x");
    c->send("x", "bad");
    c->send("x", "good");
    rt.drainCompletions();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(rt.diagnostics().count(), 1u);
}

} // namespace
