// Short amount texts and thousands separators.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "currency/Utility.h"

using Quorin::MiniUI::Utility;

// Checks two static formatters against tables of amounts and exact texts: a short form with the
// units K, M and B, and a full form grouped by commas. Both tables reach the ends of the 64-bit
// range, where LLONG_MIN has no positive counterpart to format in its place.
TEST(CurrencyToStringTest, ShortensByUnitWithTruncatedDecimals) {
    struct Case {
        long long gold;
        const char* expected;
    };
    // Decimals are cut, not rounded, and trailing zeros are dropped: 12,345 gives 12.34K and 1,009
    // gives 1K. The unit is chosen before the cut, so 999,999 stays 999.99K and does not become
    // 1M. B is the largest unit, hence 1000B.
    const Case cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {-999, "-999"},
        {1'000, "1K"},
        {-1'000, "-1K"},
        {1'005, "1K"},
        {1'009, "1K"},
        {1'010, "1.01K"},
        {1'050, "1.05K"},
        {1'200, "1.2K"},
        {1'250, "1.25K"},
        {-1'250, "-1.25K"},
        {-1'050, "-1.05K"},
        {1'999, "1.99K"},
        {12'345, "12.34K"},
        {999'999, "999.99K"},
        {-999'999, "-999.99K"},
        {1'000'000, "1M"},
        {2'500'000, "2.5M"},
        {-2'500'000, "-2.5M"},
        {999'999'999, "999.99M"},
        {1'000'000'000, "1B"},
        {1'234'567'890, "1.23B"},
        {-1'234'567'890, "-1.23B"},
        {1'000'000'000'000, "1000B"},
        {LLONG_MAX, "9223372036.85B"},
        {LLONG_MIN, "-9223372036.85B"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utility::CurrencyToString(c.gold), c.expected) << c.gold;
    }
}

TEST(CurrencyToStringTest, ThousandsSeparatorsGroupFromTheRight) {
    struct Case {
        long long value;
        const char* expected;
    };
    const Case cases[] = {
        {0, "0"},
        {999, "999"},
        {1'000, "1,000"},
        {-12'345, "-12,345"},
        {123'456, "123,456"},
        {1'234'567, "1,234,567"},
        {LLONG_MIN, "-9,223,372,036,854,775,808"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utility::FormatThousands(c.value), c.expected) << c.value;
    }
}
