/*
 * Pins down how dynamic values behave: which kinds of emptiness stay distinct, what is shared on
 * assignment, and how values convert, compare and run. Strict accessors such as asNumber throw on
 * the wrong kind, while loose ones such as toNumber fall back to a default. Each test builds its
 * own values, so no state passes between them.
 */
#include "platform/core/values/Value.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Value, AbsentNullAndEmptyTextStayApart) {
    Record r{{"a", Value::null()}, {"b", ""}};
    EXPECT_TRUE(r.get("missing").isAbsent());
    EXPECT_TRUE(r.get("a").isNull());
    EXPECT_FALSE(r.get("a").isAbsent());
    EXPECT_TRUE(r.get("b").isText());
    EXPECT_EQ(r.get("b").asText(), "");
    EXPECT_TRUE(r.has("a"));
    EXPECT_FALSE(r.has("missing"));
}

TEST(Value, RecordKeepsInsertionOrderAndOverwritesInPlace) {
    Record r;
    r.set("z", 1);
    r.set("a", 2);
    // The second write to z replaces 1 by 3 but keeps the key's first place, so the keys read z, a
    // and not a, z.
    r.set("z", 3);
    EXPECT_EQ(r.keys(), (std::vector<std::string>{"z", "a"}));
    EXPECT_EQ(r.get("z").asNumber(), 3);
    EXPECT_TRUE(r.remove("z"));
    EXPECT_EQ(r.keys(), (std::vector<std::string>{"a"}));
}

TEST(Value, RecordsAreSharedUntilDeepCopied) {
    Value v(Record{{"inner", Record{{"n", 1}}}});
    Value alias = v;
    Value copy = v.deepCopy();
    // The write goes two records deep through the alias. v sees the 2 because both lead to the
    // same inner record, while the copy taken beforehand keeps its 1, which a shallow copy would
    // not.
    alias.asRecord().get("inner").asRecord().set("n", 2);
    EXPECT_EQ(v.asRecord().get("inner").asRecord().get("n").asNumber(), 2);
    EXPECT_EQ(copy.asRecord().get("inner").asRecord().get("n").asNumber(), 1);
}

TEST(Value, LooseConversions) {
    struct Case { Value v; double number; std::string text; bool truthy; };
    const Case cases[] = {
        {Value("12.5"), 12.5, "12.5", true},
        {Value(""), 0, "", false},
        {Value("abc"), 0, "abc", true},
        {Value(3), 3, "3", true},
        {Value(0.25), 0.25, "0.25", true},
        {Value(true), 1, "true", true},
        {Value::null(), 0, "null", false},
        {Value(), 0, "undefined", false},
    };
    for (const auto& c : cases) {
        // Number and truth are judged separately: "abc" converts to 0 yet is truthy, while the
        // empty text is 0 and falsy.
        EXPECT_EQ(c.v.toNumber(), c.number) << c.text;
        EXPECT_EQ(c.v.toText(), c.text);
        EXPECT_EQ(c.v.truthy(), c.truthy) << c.text;
    }
}

TEST(Value, WrongKindThrows) {
    EXPECT_THROW(Value("x").asNumber(), std::runtime_error);
    EXPECT_THROW(Value().asRecord(), std::runtime_error);
}

TEST(Value, EqualityAndTextOfContainers) {
    auto a = std::make_shared<Object>();
    auto b = std::make_shared<Object>();
    EXPECT_EQ(Value(a), Value(a));
    EXPECT_FALSE(Value(a) == Value(b)); // objects compare by identity
    EXPECT_EQ(Value(List{1, "x"}), Value(List{1, "x"})); // lists and records by content
    EXPECT_FALSE(Value(Record{{"k", 1}}) == Value(Record{{"k", "1"}}));
    EXPECT_FALSE(Value() == Value::null());
    // A nested list flattens into its parent's text without brackets, whereas a record's text has
    // braces and quotes its text values.
    EXPECT_EQ(Value(List{1, "x", List{2}}).toText(), "1,x,2");
    EXPECT_EQ(Value(Record{{"a", 1}, {"b", "t"}}).toText(), "{a: 1, b: \"t\"}");
    // An empty object pointer turns into a null value, so code that checks for null needs no
    // second check for an object without a target.
    EXPECT_EQ(Value(std::shared_ptr<Object>()).kind(), Value::Kind::Null);
    EXPECT_EQ(Value(a).objectAs<Object>(), a);
    // Unlike asRecord or asNumber, objectAs answers a wrong kind with a null pointer instead of
    // throwing.
    EXPECT_EQ(Value(3).objectAs<Object>(), nullptr);
}

TEST(Value, CallRunsOnlyFunctions) {
    Value twice(Function([](const List& args) { return Value(args.at(0).asNumber() * 2); }));
    EXPECT_EQ(twice.call({21}).asNumber(), 42);
    // Calling something that is no function gives an absent value and does not throw.
    EXPECT_TRUE(Value("not a function").call({1}).isAbsent());
}
