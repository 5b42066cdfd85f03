#pragma once

#include <string>
#include <vector>

#include "PuzzlePack.h"

namespace puzzles {

// The outcome of checking one puzzle.
struct PuzzleVerdict {
    bool ok = false;
    int mateLength = 0;   // Red moves of the Help line
    std::string problem;  // why the puzzle failed; empty when ok
    long long nodes = 0;  // positions the mate proofs entered
};

// The mate lengths, in Red moves, a pack holds: pack 0 two to three, pack 1 three to five,
// pack 2 and later five or more (up to the most the prover is asked for).
struct PackGrade {
    int shortest = 0;
    int longest = 0;
};
constexpr int LONGEST_SHIPPED_MATE = 9;
PackGrade packGrade(int pack);
// Why a mate of `mateLength` Red moves does not belong in `pack`; empty when it does.
std::string gradeProblem(int pack, int mateLength);

// The Help text split at single spaces.
std::vector<std::string> helpMoves(const std::string& help);
// Checks that the FEN loads as a plausible position with Red to move, that the Help line is
// legal and ends with Black checkmated, that Red forces mate within the Help's number of Red
// moves against every defence, that no shorter forced mate by checks exists and that each
// Black reply of the Help line is a longest defence. With
// `prove` false only the position and the Help line are checked (no mate search).
PuzzleVerdict checkPuzzle(const Puzzle& puzzle, bool prove = true);

}  // namespace puzzles
