/*
 * Checks how the words of a go command become search limits. The parse helper splits a line and
 * builds a GoCommand, whose getters give the depth, move time and flags. Its clock budget is
 * worked out later, for the side to move, and the expected figures match those of TimeBudget,
 * which is tested on its own first. Malformed words fail during parsing, but a clock missing for
 * one side fails only when that side's budget is asked for.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/engine/GoCommand.h"
#include "app/engine/TimeBudget.h"
#include "app/engine/UsageError.h"
#include "app/engine/Words.h"

namespace {

using engine_cli::GoCommand;
using engine_cli::TimeBudget;
using engine_cli::UsageError;
using engine_cli::Words;

constexpr int RED = 0, BLACK = 1;

// The second argument sets the unit of the UCCI time fields: seconds by default, milliseconds when
// true.
GoCommand parse(const std::string& line, bool milliseconds = false) {
    const auto words = Words::split(line);
    return GoCommand::parse(words, milliseconds);
}

struct BudgetCase {
    int64_t remaining, increment;
    int movesToGo;
    int64_t expected;
};

class TimeBudgetTable : public testing::TestWithParam<BudgetCase> {};

TEST_P(TimeBudgetTable, SharesTheClockWithinItsBounds) {
    const auto& c = GetParam();
    EXPECT_EQ(TimeBudget::forMove(c.remaining, c.increment, c.movesToGo), c.expected);
}

// The order of the bounds matters. For 10000 with increment 2000 the share is 333 + 1000 = 1333.
// For 60 the share of 2 is raised to 50 and then cut to half the clock, 30, so the cap wins over
// the floor. For 100 with increment 5000 the share of 2503 is cut to 50. An empty or negative
// clock still gives 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimeBudgetTable,
    testing::Values(BudgetCase{30000, 0, 0, 1000},     // a thirtieth of the clock
                    BudgetCase{30000, 0, 10, 3000},    // the clock over the moves to go
                    BudgetCase{10000, 2000, 0, 1333},  // plus half the increment
                    BudgetCase{1000, 0, 0, 50},        // at least 50 ms
                    BudgetCase{60, 0, 0, 30},          // never more than half the clock
                    BudgetCase{100, 5000, 0, 50}, BudgetCase{0, 0, 0, 1}, BudgetCase{-5, 0, 0, 1}));

TEST(GoCommand, ReadsDepthMoveTimeAndFlags) {
    const GoCommand go = parse("ponder depth 7 movetime 1500 infinite");
    EXPECT_EQ(go.depth(), 7);
    EXPECT_EQ(go.moveTimeMs(), 1500);
    EXPECT_TRUE(go.ponder());
    EXPECT_TRUE(go.infinite());
    EXPECT_FALSE(go.unlimited());
}

TEST(GoCommand, CapsTheDepthAt64) {
    // A depth that is too large is lowered to the limit, whereas a negative one is refused in the
    // error table below.
    EXPECT_EQ(parse("depth 1000").depth(), 64);
}

TEST(GoCommand, NothingOrOnlyPonderAndDrawIsUnlimited) {
    EXPECT_TRUE(parse("").unlimited());
    EXPECT_TRUE(parse("ponder").unlimited());
    EXPECT_TRUE(parse("draw").unlimited());
    EXPECT_FALSE(parse("wtime 100 btime 100").unlimited());
    EXPECT_FALSE(parse("time 5").unlimited());
}

TEST(GoCommand, UciClockIsReadForTheSideToMove) {
    const GoCommand go = parse("wtime 30000 btime 60000 winc 0 binc 2000");
    EXPECT_EQ(go.clockBudgetMs(RED), 1000);
    // Black's share is 60000 / 30 = 2000, plus half of the 2000 increment, which makes 3000.
    EXPECT_EQ(go.clockBudgetMs(BLACK), 3000);
    // Without any clock words there is no budget, which is a normal answer and not an error.
    EXPECT_EQ(parse("depth 3").clockBudgetMs(RED), std::nullopt);
}

TEST(GoCommand, UcciTimesAreSecondsUnlessMilliseconds) {
    // 30 seconds become 30000 ms, and over 10 moves that is 3000. The next line reaches the same
    // budget from a value already in milliseconds.
    EXPECT_EQ(parse("time 30 movestogo 10").clockBudgetMs(BLACK), 3000);
    EXPECT_EQ(parse("time 30000 movestogo 10", true).clockBudgetMs(BLACK), 3000);
    // 60000 / 30 + 4000 / 2 = 4000; the opponent's time and increment are accepted but add
    // nothing.
    EXPECT_EQ(parse("time 60 increment 4 opptime 60 oppincrement 4").clockBudgetMs(RED), 4000);
}

TEST(GoCommand, AMissingClockForTheSideToMoveIsAnError) {
    const GoCommand go = parse("btime 1000");
    EXPECT_THROW(go.clockBudgetMs(RED), UsageError);
    // A thirtieth of 1000 is 33, which the floor raises to 50.
    EXPECT_EQ(go.clockBudgetMs(BLACK), 50);
}

struct BadGo {
    const char* words;
    const char* message;
};

class GoCommandErrors : public testing::TestWithParam<BadGo> {};

TEST_P(GoCommandErrors, NameTheBadWord) {
    try {
        parse(GetParam().words);
        FAIL() << "accepted: " << GetParam().words;
    } catch (const UsageError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos)
            << error.what();
    }
}

// The rows cover a missing value, a malformed or out-of-range number, search limits that are known
// but not supported, and unknown words. In the last row the valid depth before the stray word does
// not save the command.
INSTANTIATE_TEST_SUITE_P(
    Cases, GoCommandErrors,
    testing::Values(BadGo{"depth", "go depth needs a value"},
                    BadGo{"depth -3", "go depth \"-3\" is out of range"},
                    BadGo{"depth 3.5", "go depth must be a whole number"},
                    BadGo{"movetime 0", "go movetime \"0\" is out of range"},
                    BadGo{"wtime 99999999999999999999", "out of range"},
                    BadGo{"time 20000000", "go time \"20000000\" is out of range"},
                    BadGo{"movestogo -1", "go movestogo"},
                    BadGo{"nodes 1000", "go nodes is not supported"},
                    BadGo{"mate 3", "go mate is not supported"},
                    BadGo{"searchmoves h2e2", "go searchmoves is not supported"},
                    BadGo{"depth 3 fast", "go: unknown word \"fast\""}));

}  // namespace
