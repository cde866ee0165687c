/*
 * Checks the address rule through tables of texts, each with its expected verdict and a reason
 * that is printed on failure. Two entry points are compared: isValid applies the length limit as
 * well as the shape, while matches judges the shape alone. A text beyond the limit can therefore
 * match and still be invalid, which is how the long inputs get past the length check and reach the
 * matcher itself.
 */
#include "app/screen/moreapps/EmailRule.h"

#include <gtest/gtest.h>

#include <string>

using app::EmailRule;

namespace {

struct Case {
    std::string text;
    bool valid;
    const char* why;
};

// Joins `times` copies of `s`, reserving the full size first so that the long texts are built
// without reallocating; zero copies give an empty string.
std::string repeat(const std::string& s, std::size_t times) {
    std::string out;
    out.reserve(s.size() * times);
    for (std::size_t i = 0; i < times; ++i) out += s;
    return out;
}

} // namespace

TEST(EmailRuleTest, JudgesTheFormsOfAnAddress) {
    // Rows that differ in one detail sit close together, so a failure points at one part of the
    // rule: "ab@c-d-e.fr" fails where "ab@cd-e.fr" passes. The NUL row gives its length, 16,
    // because a string made from the bare literal would end after "ab" and be refused for lacking
    // an at sign instead.
    const Case cases[] = {
        {"jean.dupont@example.com", true, "plain"},
        {"JEAN.DUPONT@EXAMPLE.COM", true, "upper case"},
        {"Jean_Du-pont.2@mail-box.example.fr", true, "each separator once"},
        {"ab@cd.fr", true, "shortest parts"},
        {"a1@xy.info", true, "four-letter ending"},
        {"a@example.com", false, "one-character local part"},
        {"@example.com", false, "no local part"},
        {"ab@c.fr", false, "domain of one letter"},
        {"ab@c.d.fr", false, "single letters joined by a dot"},
        {"ab@c-d-e.fr", false, "single letters joined by hyphens"},
        {"ab@cd-e.fr", true, "two neighbouring letters somewhere"},
        {"ab@example.museum", false, "ending of six letters"},
        {"ab@example.infos", false, "ending of five letters"},
        {"ab@example.f", false, "ending of one letter"},
        {"ab@example.c0m", false, "digit in the ending"},
        {"a+b@example.com", false, "plus in the local part"},
        {"ab@exa+mple.com", false, "plus in the domain"},
        {" ab@example.com", false, "space before"},
        {"ab@example.com ", false, "space after"},
        {"ab@@example.com", false, "two at signs"},
        {"ab@cd@example.com", false, "an at sign in the domain"},
        {"a..b@example.com", false, "two separators side by side"},
        {"a._b@example.com", false, "two different separators side by side"},
        {".ab@example.com", false, "separator first"},
        {"ab.@example.com", false, "separator last in the local part"},
        {"ab@example..com", false, "empty group before the ending"},
        {"ab@-example.com", false, "domain starting with a hyphen"},
        {"ab@example-.com", false, "domain ending with a hyphen"},
        {"ab@exa_mple.com", false, "underscore in the domain"},
        {"ab@examplecom", false, "no dot after the at sign"},
        {"ab.cd@examplecom", false, "the only dot before the at sign"},
        {"abexample.com", false, "no at sign"},
        {"", false, "empty"},
        {"jé@example.com", false, "accented letter"},
        {"ab@exämple.com", false, "accented letter in the domain"},
        {"ab\n@example.com", false, "line break"},
        {std::string("ab\0c@example.com", 16), false, "NUL byte"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EmailRule::isValid(c.text), c.valid) << c.why << ": \"" << c.text << "\"";
        // The same text gets the same verdict on every attempt.
        EXPECT_EQ(EmailRule::isValid(c.text), c.valid) << c.why << " (second attempt)";
    }
}

TEST(EmailRuleTest, RefusesAnAddressOverItsLength) {
    // 254 characters pass, 255 do not, whatever their shape.
    const std::string domain = "@example.com";
    // The domain with its at sign takes 12 characters, so 254 - 12 = 242 letters fill the local
    // part. One more letter in front changes only the length, not the shape.
    std::string longest = std::string(EmailRule::MAX_LENGTH - domain.size(), 'a') + domain;
    ASSERT_EQ(longest.size(), 254u);
    EXPECT_TRUE(EmailRule::isValid(longest));
    EXPECT_FALSE(EmailRule::isValid("a" + longest));
    EXPECT_TRUE(EmailRule::matches("a" + longest)) << "the shape itself holds";
}

TEST(EmailRuleTest, JudgesHostileTextsOfFiftyThousandCharacters) {
    // The texts that make a backtracking pattern try every way to split its
    // groups; the matcher reads each once. Their cost is measured in
    // bench/app_email.cpp; here only the verdicts.
    const Case cases[] = {
        {repeat("a", 50000) + "!", false, "long local part, bad end"},
        {"ab@" + repeat("a", 49990) + "!", false, "long domain, bad end"},
        {"ab@" + repeat("a-", 24995) + ".com", false, "hyphen before the dot"},
        {"ab@" + repeat("a.", 24995) + "com", false, "single letters joined by dots"},
        {repeat("a_", 25000) + "a@example.com", true, "long local part, valid shape"},
        {"ab@" + repeat("ab.", 16660) + "com", true, "long domain, valid shape"},
        {repeat("@", 50000), false, "at signs"},
        {repeat(".", 50000), false, "dots"},
    };
    // Here `valid` is the verdict on the shape alone. The shortest text has 3 + 49980 + 3 = 49986
    // characters, so isValid refuses all the rows, including the two whose shape holds.
    for (const Case& c : cases) {
        EXPECT_EQ(EmailRule::matches(c.text), c.valid) << c.why;
        EXPECT_FALSE(EmailRule::isValid(c.text)) << c.why << ": over the length";
    }
}
