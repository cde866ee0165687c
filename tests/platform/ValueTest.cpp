/*
 * Pins down how values keep their kinds apart, convert loosely or throw, and how records order,
 * share and copy their contents.
 */
#include "platform/Value.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Value, AbsentNullAndEmptyTextStayApart) {
    // A key that holds null is present, while a missing key reads as absent instead of throwing,
    // so get and has together tell the two apart.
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
    // Setting z again replaces its value but keeps its place, so the order stays z, a and not a,
    // z.
    r.set("z", 3);
    EXPECT_EQ(r.keys(), (std::vector<std::string>{"z", "a"}));
    EXPECT_EQ(r.get("z").asNumber(), 3);
    EXPECT_TRUE(r.remove("z"));
    EXPECT_EQ(r.keys(), (std::vector<std::string>{"a"}));
}

TEST(Value, RecordsAreSharedUntilDeepCopied) {
    Value v(Record{{"inner", Record{{"n", 1}}}});
    Value alias = v;
    // Plain copies share one record, nested ones included. The change made through alias therefore
    // shows as 2 in v, while the deep copy has its own inner record and still reads 1.
    Value copy = v.deepCopy();
    alias.asRecord().get("inner").asRecord().set("n", 2);
    EXPECT_EQ(v.asRecord().get("inner").asRecord().get("n").asNumber(), 2);
    EXPECT_EQ(copy.asRecord().get("inner").asRecord().get("n").asNumber(), 1);
}

TEST(Value, LooseConversions) {
    struct Case { Value v; double number; std::string text; bool truthy; };
    // Number and truth are independent: "abc" converts to 0 yet is truthy. Null and the default
    // value both give 0 and false, and differ in their text.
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
        EXPECT_EQ(c.v.toNumber(), c.number) << c.text;
        EXPECT_EQ(c.v.toText(), c.text);
        EXPECT_EQ(c.v.truthy(), c.truthy) << c.text;
    }
}

TEST(Value, WrongKindThrows) {
    // The as-accessors never convert, unlike toNumber, which turns text that is no number into 0.
    EXPECT_THROW(Value("x").asNumber(), std::runtime_error);
    EXPECT_THROW(Value().asRecord(), std::runtime_error);
}
