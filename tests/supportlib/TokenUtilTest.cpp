/*
 * Pins how replaceTokens treats known, unknown, null and malformed tokens under both patterns, and
 * that it goes over the text once.
 */
#include "supportlib/utils/TokenUtil.h"

#include <gtest/gtest.h>

using namespace supportlib;
using platform::Record;
using platform::Value;

TEST(TokenUtil, Replacement) {
    const Record duration{{"duration", 2}, {"name", "Zirvelk"}, {"nothing", Value::null()}};
    const Record empty;
    struct Case {
        const char* text;
        const Record* values;
        // Without a value here an unknown name becomes the word "undefined". With an empty text
        // the unknown token vanishes, and so does any "undefined" already in the text, in whatever
        // case.
        std::optional<std::string> missing;
        TokenUtil::Pattern pattern;
        const char* expected;
    } cases[] = {
        {"Hold ${duration} s", &duration, "", TokenUtil::CURLY_BRACES_PATTERN, "Hold 2 s"},
        {"${name}-${duration}${duration}", &duration, "", TokenUtil::CURLY_BRACES_PATTERN, "Zirvelk-22"},
        {"a ${lost} b", &duration, "", TokenUtil::CURLY_BRACES_PATTERN, "a  b"},
        {"a ${lost} b", &duration, std::nullopt, TokenUtil::CURLY_BRACES_PATTERN, "a undefined b"},
        {"a ${lost} b", &duration, "?", TokenUtil::CURLY_BRACES_PATTERN, "a ? b"},
        {"UnDeFiNeD stays out", &duration, "", TokenUtil::CURLY_BRACES_PATTERN, " stays out"},
        {"${nothing}", &duration, "", TokenUtil::CURLY_BRACES_PATTERN, "null"},
        {"keep ${duration} undefined", nullptr, "", TokenUtil::CURLY_BRACES_PATTERN, "keep ${duration} undefined"},
        {"${duration} and ${x}", &empty, "", TokenUtil::CURLY_BRACES_PATTERN, " and "},
        {"$[duration] ${duration}", &duration, "", TokenUtil::BRACKET_PATTERN, "2 ${duration}"},
        {"$[duration]", &duration, "", TokenUtil::CURLY_BRACES_PATTERN, "$[duration]"},
        {"${it's-a_1}", &empty, std::nullopt, TokenUtil::CURLY_BRACES_PATTERN, "undefined"},
        {"${} ${a b} ${open", &duration, "", TokenUtil::CURLY_BRACES_PATTERN, "${} ${a b} ${open"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TokenUtil::replaceTokens(c.text, c.values, c.missing, c.pattern), c.expected) << c.text;
}

TEST(TokenUtil, InsertedValuesAreNotSearchedAgain) {
    // The value of a looks like a token itself, yet "${b}" stays in the result; only the token
    // from the original text becomes "B".
    const Record values{{"a", "${b}"}, {"b", "B"}};
    EXPECT_EQ(TokenUtil::replaceTokens("${a}${b}", &values), "${b}B");
}
