/*
 * Checks the form of the ids and the source of their digits: eight come from the clock, the others
 * from random draws. The overload that takes a time and a source makes the result exact.
 */
#include "support/TestRuntime.h"
#include "tools/UniqueId.h"
#include "platform/core/runtime/Runtime.h"

#include <gtest/gtest.h>

#include <cctype>

using tools::UniqueId;

TEST(UniqueId, FormAndClockDigits) {
    platform::Runtime rt;
    std::string id = UniqueId::createUID(rt);
    ASSERT_EQ(id.size(), 36u);
    for (size_t i = 0; i < id.size(); ++i) {
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            EXPECT_EQ(id[i], '-') << id;
        } else {
            EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(id[i])) || (id[i] >= 'A' && id[i] <= 'F')) << id;
        }
    }
    // Characters 25 to 32 are the low 32 bits of the clock.
    auto zero = [] { return 0.0; };
    // The clock value has ten digits; the leading 12 is dropped and 34ABCDEF kept. A short value
    // is padded instead: 0xFF gives 000000FF.
    EXPECT_EQ(UniqueId::createUID(0x1234ABCDEFLL, zero), "00000000-0000-0000-0000-34ABCDEF0000");
    EXPECT_EQ(UniqueId::createUID(0xFFLL, [] { return 0.99999; }), "FFFFFFFF-FFFF-FFFF-FFFF-000000FFFFFF");
    // Two ids of one millisecond share the clock digits and differ elsewhere.
    auto a = UniqueId::createUID(1700000000000LL, rt.session().randomSource());
    auto b = UniqueId::createUID(1700000000000LL, rt.session().randomSource());
    EXPECT_EQ(a.substr(24, 8), b.substr(24, 8));
    EXPECT_NE(a, b);
}

TEST(UniqueId, SourceAtOneStaysInTheTable) {
    // A draw of 1.0 lies just past the usual range and must still give the last digit, F.
    auto id = UniqueId::createUID(0, [] { return 1.0; });
    EXPECT_EQ(id.substr(0, 8), "FFFFFFFF");
}

TEST(UniqueId, TheClockDigitsComeFromTheRuntimesClock) {
    TestRuntime rt;
    // Moving the test clock to 0x1234 makes the clock digits predictable.
    rt.advanceTo(0x1234);
    EXPECT_EQ(UniqueId::createUID(rt).substr(24, 8), "00001234");
}
