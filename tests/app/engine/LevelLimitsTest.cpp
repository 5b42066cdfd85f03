#include <gtest/gtest.h>

#include <cstdint>

#include "app/engine/GoCommand.h"
#include "app/engine/LevelLimits.h"

namespace {

using engine_cli::GoCommand;
using engine_cli::LevelLimits;
using engine_cli::SearchWorker;

struct NarrowCase {
    int levelDepth, levelSeconds;  // the bot level
    int goDepth;                   // the job's limits before
    int64_t goMs;
    int depth;  // and after
    int64_t ms;
};

class LevelLimitsCases : public testing::TestWithParam<NarrowCase> {};

TEST_P(LevelLimitsCases, KeepTheSmallerDepthAndTime) {
    const NarrowCase& c = GetParam();
    SearchWorker::Job job;
    job.depth = c.goDepth;
    job.budgetMs = c.goMs;
    LevelLimits::narrow({.time = c.levelSeconds, .depth = c.levelDepth}, job);
    EXPECT_EQ(job.depth, c.depth);
    EXPECT_EQ(job.budgetMs, c.ms);
}

constexpr int MAX = GoCommand::MAX_DEPTH;

INSTANTIATE_TEST_SUITE_P(Cases, LevelLimitsCases,
                         testing::Values(
                             // A go without limits (full depth, no deadline) plays the level.
                             NarrowCase{4, 2, MAX, 0, 4, 2000},
                             // A deeper or longer go is cut to the level.
                             NarrowCase{4, 2, 20, 60'000, 4, 2000},
                             NarrowCase{8, 10, MAX, 9'999'999'999, 8, 10'000},
                             // A shallower or shorter go keeps its own limits.
                             NarrowCase{8, 10, 3, 500, 3, 500}, NarrowCase{4, 2, MAX, 1, 4, 1},
                             // A level without a time bound leaves the go's time.
                             NarrowCase{5, 0, MAX, 0, 5, 0}, NarrowCase{5, 0, 9, 700, 5, 700},
                             // Level depths out of range are held to 1..MAX_DEPTH.
                             NarrowCase{0, 1, MAX, 0, 1, 1000},
                             NarrowCase{500, 1, MAX, 0, MAX, 1000}));

}  // namespace
