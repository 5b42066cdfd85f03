#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/engine/UsageError.h"
#include "app/engine/Words.h"
#include "app/engine/XBoardClock.h"

namespace {

using engine_cli::UsageError;
using engine_cli::Words;
using engine_cli::XBoardClock;

// Feeds the clock commands as the session hands them over.
XBoardClock clockAfter(const std::vector<std::string>& commands) {
    XBoardClock clock;
    for (const std::string& line : commands) {
        const auto words = Words::split(line);
        if (words[0] == "level") clock.SetLevel(std::span(words).subspan(1));
        if (words[0] == "st") clock.SetMoveTime(words[1]);
        if (words[0] == "sd") clock.SetDepth(words[1]);
        if (words[0] == "time") clock.SetEngineTime(words[1]);
        if (words[0] == "new") clock.NewGame();
    }
    return clock;
}

struct BudgetCase {
    std::vector<std::string> commands;
    int movesPlayed;
    std::optional<int64_t> budgetMs;
};

void PrintTo(const BudgetCase& c, std::ostream* out) {
    for (const std::string& line : c.commands)
        *out << line << "; ";
    *out << c.movesPlayed << " moves played";
}

class XBoardClockBudgets : public testing::TestWithParam<BudgetCase> {};

TEST_P(XBoardClockBudgets, GiveTheMoveItsShare) {
    EXPECT_EQ(clockAfter(GetParam().commands).BudgetMs(GetParam().movesPlayed),
              GetParam().budgetMs);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, XBoardClockBudgets,
    testing::Values(
        // No time control at all: the caller picks the limits.
        BudgetCase{{}, 0, std::nullopt}, BudgetCase{{"sd 5"}, 0, std::nullopt},
        // st: the whole time less the margin for the answer, at least half of it.
        BudgetCase{{"st 30"}, 0, 29'950}, BudgetCase{{"st 0.06"}, 0, 30},
        // 40 moves in 5 minutes: a 40th of the base, then all that is left for the last move
        // of the period (at most half the clock), and the next period starts over.
        BudgetCase{{"level 40 5 0"}, 0, 7'500}, BudgetCase{{"level 40 5 0"}, 39, 150'000},
        BudgetCase{{"level 40 5 0"}, 40, 7'500},
        // The engine's clock reading replaces the base; half the increment is added.
        BudgetCase{{"level 0 1 2", "time 3000"}, 0, 2'000},
        BudgetCase{{"level 0 0:10 0.1", "time 1000"}, 7, 383},
        // A clock below zero still gives the move a moment.
        BudgetCase{{"level 0 1 0", "time -50"}, 0, 1},
        // The later of level and st is the time control; new reads the base again.
        BudgetCase{{"st 30", "level 40 5 0"}, 0, 7'500},
        BudgetCase{{"level 40 5 0", "st 2"}, 0, 1'950},
        BudgetCase{{"level 0 1 0", "time 600", "new"}, 0, 2'000}));

TEST(XBoardClock, NewGameDropsTheDepthBound) {
    EXPECT_EQ(clockAfter({"sd 7"}).Depth(), 7);
    EXPECT_EQ(clockAfter({"sd 7", "new"}).Depth(), std::nullopt);
}

// A bad value leaves the clock as it was.
TEST(XBoardClock, ABadLevelChangesNothing) {
    XBoardClock clock = clockAfter({"st 10"});
    const std::vector<std::string> bad = {"40", "5", "0.5.5"};
    EXPECT_THROW(clock.SetLevel(bad), UsageError);
    EXPECT_THROW(clock.SetMoveTime("-1"), UsageError);
    EXPECT_EQ(clock.BudgetMs(0), 9'950);
}

}  // namespace
