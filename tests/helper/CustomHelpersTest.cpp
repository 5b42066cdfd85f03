/*
 * Checks the conversion to local milliseconds and the shared random source. The random draws come
 * from state that outlives a call, so seeding, drawing and unseeding are order-dependent, and the
 * tests compare whole runs of draws to see which seed is in force.
 */
#include <gtest/gtest.h>

#include <vector>

#include "helper/CustomDateTime.h"
#include "helper/CustomRandom.h"
#include "helper/SeededRandom.h"

using Helper::CustomDateTime;
using Helper::CustomRandom;

TEST(CustomDateTime, CountsLocalMillisecondsFromTheEpoch) {
    // 1970-01-01 00:00:00.999 local time, for a device two hours east of UTC.
    const int64_t offset = 2 * 3600;
    // The offset is in seconds and the time in milliseconds: 999 - 7200000 goes in, and adding the
    // offset back gives 999.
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
        // Fatal, since the value indexes the two-element array next.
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

namespace {

std::vector<int> draws(int count) {
    std::vector<int> values;
    // Eight draws from a billion values make a chance match between two runs negligible.
    for (int i = 0; i < count; ++i)
        values.push_back(CustomRandom::Range(0, 1000000000));
    return values;
}

}  // namespace

TEST(CustomRandom, ASeedRepeatsTheDrawsAndUnseedingEndsTheRepeat) {
    CustomRandom::Seed(7);
    const std::vector<int> first = draws(8);
    const float firstFloat = CustomRandom::Range(0.0f, 10.0f);
    CustomRandom::Seed(7);
    EXPECT_EQ(draws(8), first);
    // The float repeats only because it again follows exactly eight integer draws.
    EXPECT_EQ(CustomRandom::Range(0.0f, 10.0f), firstFloat);
    CustomRandom::Seed(8);
    EXPECT_NE(draws(8), first) << "another seed, other draws";
    CustomRandom::Unseed();
    EXPECT_NE(draws(8), first) << "entropy-seeded again";
}

TEST(SeededRandom, SeedsTheThreadForItsLifetimeAsSeedDoes) {
    CustomRandom::Seed(11);
    const std::vector<int> seededDraws = draws(8);
    {
        const Helper::SeededRandom seeded(11);
        // The guard must restart the sequence: without that, these would be draws nine to sixteen.
        EXPECT_EQ(draws(8), seededDraws);
    }
    EXPECT_NE(draws(8), seededDraws) << "entropy-seeded again once the guard is gone";
}
