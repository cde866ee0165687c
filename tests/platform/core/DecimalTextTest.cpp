/*
 * Runs one table of texts through readDecimal and through Value's conversion, first under the
 * current locale and then under one with a decimal comma, so that a result depending on the locale
 * shows up as a failure.
 */
#include "platform/core/values/DecimalText.h"
#include "platform/core/values/Value.h"
#include "support/DecimalCommaLocale.h"

#include <gtest/gtest.h>

#include <cmath>

using platform::readDecimal;
using platform::Value;
using testsupport::DecimalCommaLocale;

namespace {

struct Case {
    const char* text;
    // Empty when the text must be refused.
    std::optional<double> number;
};
// "1e999" overflows a double and is refused, not read as infinity. The "-0" row does not pin the
// sign, since -0.0 equals 0.0.
const Case kCases[] = {
    {"0.5", 0.5},     {"12", 12},        {" -3.25\t", -3.25}, {"+4", 4},        {".5", 0.5},
    {"1e3", 1000},    {"-0", -0.0},      {"0,5", {}},         {"1 000", {}},    {"", {}},
    {"  ", {}},       {"inf", {}},       {"-nan", {}},        {"0x10", {}},     {"1e999", {}},
    {"--1", {}},      {"+-1", {}},       {"5.", 5},           {".", {}},        {"1.5.2", {}},
};

void expectCases() {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(readDecimal(c.text), c.number);
        // Value's loose conversion reads the same numbers.
        const double fallback = -99;
        // No row holds -99, so getting it back means the text was refused.
        EXPECT_EQ(Value(c.text).toNumber(fallback), c.number.value_or(fallback));
    }
}

} // namespace

TEST(DecimalText, ReadsDecimalNumbersOnly) { expectCases(); }

TEST(DecimalText, ReadsTheSameUnderADecimalCommaLocale) {
    DecimalCommaLocale locale;
    if (!locale.active()) GTEST_SKIP() << DecimalCommaLocale::kMissing;
    expectCases();
    EXPECT_EQ(Value("0.5").toNumber(), 0.5);
    EXPECT_EQ(Value(0.25).toText(), "0.25") << "numbers are written with a point too";
}
