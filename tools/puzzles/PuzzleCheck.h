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
};

// The Help text split at single spaces.
std::vector<std::string> helpMoves(const std::string& help);
// Checks that the FEN loads as a plausible position with Red to move, that the Help line is
// legal and ends with Black checkmated, that Red forces mate within the Help's number of Red
// moves against every defence, and that no shorter forced mate by checks exists.
PuzzleVerdict checkPuzzle(const Puzzle& puzzle);

}  // namespace puzzles
