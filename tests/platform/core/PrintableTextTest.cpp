/*
 * Checks that printableText turns control bytes and bytes that are not valid UTF-8 into visible
 * escapes and passes the rest through.
 */
#include "platform/core/values/PrintableText.h"

#include <gtest/gtest.h>

using platform::printableText;

TEST(PrintableText, EscapesControlBytesAndBrokenUtf8AndKeepsTheRest) {
    const struct {
        std::string in, out;
    } cases[] = {
        {"plain text", "plain text"},
        {std::string("a\0b", 3), "a\\0b"},
        {"line\nbreak\r\ttab", "line\\nbreak\\r\\ttab"},
        {"\x1b[31mred", "\\x1B[31mred"},
        {"caf\xc3\xa9 \xe2\x80\x99", "caf\xc3\xa9 \xe2\x80\x99"},          // UTF-8 stays
        {"\xff\xc3(\xe2\x82", "\\xFF\\xC3(\\xE2\\x82"},                    // no UTF-8
        {"\xc0\xaf \xed\xa0\x80", "\\xC0\\xAF \\xED\\xA0\\x80"},           // overlong, surrogate
        {"\x7f", "\\x7F"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(printableText(c.in), c.out) << c.out;
        // A backslash is not escaped itself, so "\n" written as two characters comes through a
        // second pass unchanged.
        EXPECT_EQ(printableText(printableText(c.in)), c.out) << "twice: " << c.out;
    }
}
