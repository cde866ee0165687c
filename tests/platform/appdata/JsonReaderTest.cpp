// The JSON reader of answers from outside: a bounded parse that reports one
// error naming its source and never quotes the text.
#include "platform/appdata/JsonReader.h"

#include <gtest/gtest.h>

#include <string>

using namespace platform;

namespace {

TEST(JsonReader, ReadsAnswersAndTheirBooleanMembers) {
    struct Case {
        const char* text;
        // Empty means that no boolean of that name can be read, which is a different answer from
        // false.
        std::optional<bool> success;
    };
    const Case cases[] = {
        {R"({"success": true})", true},
        {R"({"success": false, "message": "déjà inscrit"})", false},
        {R"({"success": "true"})", std::nullopt}, // a text is not true
        {R"({"success": 1})", std::nullopt},
        {R"({})", std::nullopt},
        {R"([true])", std::nullopt},
        {R"(true)", std::nullopt},
        {" \n{\"a\":{\"b\":[1,2,{}]},\"success\":true}\n", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        JsonRead read = readJson(c.text, "answer");
        // An assertion that ends the test, because the next line dereferences the value, which a
        // failed read does not supply.
        ASSERT_TRUE(read) << read.error;
        // A wrong kind of member, a missing one and a root that is no object all give an empty
        // result. None of them is a read error, so [true] still parses.
        EXPECT_EQ(jsonBool(*read.value, "success"), c.success);
    }
}

TEST(JsonReader, RefusesWhatIsNotJsonOrPassesTheLimitsWithOneLineNamingTheSource) {
    // Limits this low let short texts cross them one at a time: 201 spaces pass 200 bytes, five
    // brackets pass a depth of 4, and eleven numbers pass 10 values.
    JsonLimits small;
    small.maxBytes = 200;
    small.maxDepth = 4;
    small.maxValues = 10;
    struct Case {
        std::string text;
        // Null marks a text that must be accepted.
        const char* error;
    };
    const Case cases[] = {
        {"<html>maintenance SECRET@MAIL</html>", "answer: not JSON (at byte "},
        {"", "answer: not JSON (at byte "},
        {R"({"success": true} trailing)", "answer: not JSON (at byte "},
        {R"({"success": tru)", "answer: not JSON"},
        {std::string(201, ' '), "answer: more than 200 bytes"},
        {"[[[[[1]]]]]", "answer: nested deeper than 4"},
        {"[1,2,3,4,5,6,7,8,9,10,11]", "answer: more than 10 values"},
        // Brackets inside strings are text, not nesting.
        {R"(["[[[[[[", "{{{{{{"])", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        JsonRead read = readJson(c.text, "answer", small);
        if (!c.error) {
            EXPECT_TRUE(read) << read.error;
            continue;
        }
        EXPECT_FALSE(read);
        // Searching backwards from position 0 tests for a prefix, so the message has to begin with
        // the source name. The expected text stops before the byte position, which is left open.
        EXPECT_EQ(read.error.rfind(c.error, 0), 0u) << read.error;
        EXPECT_EQ(read.error.find("SECRET"), std::string::npos) << "the error quotes the text";
        EXPECT_EQ(read.error.find('\n'), std::string::npos);
    }
}

TEST(JsonReader, AHostileDeepTextIsRefusedBeforeTheParserRecurses) {
    // The text is never closed, yet the error is about depth and not about malformed JSON, so the
    // depth limit, 64 by default, takes effect first.
    const std::string deep(200000, '[');
    JsonRead read = readJson(deep, "answer");
    EXPECT_FALSE(read);
    EXPECT_EQ(read.error, "answer: nested deeper than 64");
}

} // namespace
