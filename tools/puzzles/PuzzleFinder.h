#pragma once

#include <functional>
#include <string>
#include <vector>

namespace puzzles {

// Settings of a search for puzzles in noisy self-play games.
struct FinderOptions {
    unsigned seed = 1;
    int games = 20;
    int minMate = 1;      // shortest mate length kept, in Red moves
    int maxMate = 4;      // longest mate length looked for
    int searchDepth = 3;  // engine depth of the non-random moves
    double noise = 0.2;   // chance of a random legal move instead of the engine's
    int firstPly = 20;    // plies played before positions are examined
    int maxWinners = 1;   // most Red first moves allowed to force the mate
};

// A position found with Red to move and a forced mate by checks.
struct FoundPuzzle {
    std::string fen;  // board field
    int mateLength = 0;
    int winners = 0;  // Red first moves that force the mate at that length
    std::vector<std::string> line;
};

// Plays noisy self-play games and reports each game's first position that meets the options.
void findPuzzles(const FinderOptions& options,
                 const std::function<void(const FoundPuzzle&)>& found);

}  // namespace puzzles
