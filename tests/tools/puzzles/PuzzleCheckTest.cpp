#include "PuzzleCheck.h"

#include <gtest/gtest.h>

namespace {

struct BadPuzzle {
    const char* fen;
    const char* help;
    const char* problem;
};

class PuzzleCheckRejects : public testing::TestWithParam<BadPuzzle> {};

TEST_P(PuzzleCheckRejects, NamesTheFirstProblem) {
    const puzzles::PuzzleVerdict verdict =
        puzzles::checkPuzzle({0, GetParam().fen, GetParam().help});
    EXPECT_FALSE(verdict.ok);
    EXPECT_EQ(verdict.problem, GetParam().problem);
}

// Positions that could not arise in a Classic game fail before their help line is played.
INSTANTIATE_TEST_SUITE_P(
    Cases, PuzzleCheckRejects,
    testing::Values(BadPuzzle{"3k5/3a5/9/9/9/9/9/9/9/4K4", "e0e1",
                              "the Black advisor on d8 stands on a square no advisor can reach"},
                    BadPuzzle{"3k5/9/9/9/9/9/9/9/RRR6/4K4", "a1a9", "Red has 3 rooks: at most 2"},
                    BadPuzzle{"4k4/9/9/9/9/9/9/9/9/4K4", "e0d0",
                              "the side to move could capture the other king"}));

}  // namespace
