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

TEST(PuzzleCheck, GradesMateLengthsByPack) {
    EXPECT_EQ(puzzles::gradeProblem(0, 2), "");
    EXPECT_EQ(puzzles::gradeProblem(1, 3), "");
    EXPECT_EQ(puzzles::gradeProblem(2, 5), "");
    EXPECT_EQ(puzzles::gradeProblem(0, 1),
              "a mate in 1 does not belong in pack 0 (2 to 3 Red moves)");
    EXPECT_NE(puzzles::gradeProblem(1, 6), "");
    EXPECT_NE(puzzles::gradeProblem(2, 4), "");
}

TEST(PuzzleCheck, WithoutProofChecksOnlyThePositionAndTheLine) {
    // Two rooks against a bare king: a8a9 checks but the king escapes to d8 or f8.
    const puzzles::PuzzleVerdict cheap =
        puzzles::checkPuzzle({0, "4k4/R8/9/9/9/9/9/9/9/1R1K5", "a8a9"}, false);
    EXPECT_EQ(cheap.problem, "help does not end in mate");
    EXPECT_EQ(cheap.nodes, 0);
}

}  // namespace
