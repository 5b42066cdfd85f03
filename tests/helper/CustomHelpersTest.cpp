#include <gtest/gtest.h>

#include "helper/CustomDateTime.h"
#include "helper/CustomRandom.h"

using Helper::CustomDateTime;
using Helper::CustomRandom;

TEST(CustomDateTime, CountsLocalMillisecondsFromTheEpoch) {
    // 1970-01-01 00:00:00.999 local time, for a device two hours east of UTC.
    const int64_t offset = 2 * 3600;
    EXPECT_EQ(CustomDateTime::LocalMillitime(999 - offset * 1000, offset), 999);
    EXPECT_EQ(CustomDateTime::LocalMillitime(86400000 - offset * 1000, offset), 86400000);
    EXPECT_GT(CustomDateTime::CurrentMillitime(), int64_t{1700000000000});
}

TEST(CustomRandom, IntegerRangeExcludesMaxAndEmptyRangeYieldsMin) {
    EXPECT_EQ(CustomRandom::Range(3, 3), 3);
    EXPECT_EQ(CustomRandom::Range(5, 2), 5);
    bool seen[2] = {false, false};
    for (int i = 0; i < 2000; ++i) {
        int v = CustomRandom::Range(0, 2);
        ASSERT_TRUE(v == 0 || v == 1);
        seen[v] = true;
    }
    EXPECT_TRUE(seen[0] && seen[1]);
}

TEST(CustomRandom, FloatRangeStaysInHalfOpenInterval) {
    for (int i = 0; i < 2000; ++i) {
        float v = CustomRandom::Range(0.0f, 10.0f);
        ASSERT_GE(v, 0.0f);
        ASSERT_LT(v, 10.0f);
    }
}
