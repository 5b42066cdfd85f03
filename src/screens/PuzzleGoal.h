#pragma once

#include <optional>
#include <string>

namespace screens {

// What a hard puzzle asks of the player, read from its solution: Red moves first and mates
// with its last move, so the number of Red moves is the solution's moves halved, rounded up.
// Its difficulty is its pack's: the puzzles come in packs of ten of rising difficulty.
class PuzzleGoal {
  public:
    // The number of Red moves to the mate of the puzzle `hardId`; none without such a puzzle
    // or with an empty solution.
    static std::optional<int> MateIn(int hardId);
    // The pack's difficulty in the chosen language: easy, medium, then hard for every later
    // pack.
    static std::string Difficulty(int hardId);
    // One line for the player: "Easy · Red to move: mate in 2"; only the difficulty when the
    // solution is unknown.
    static std::string Text(int hardId);
};

}  // namespace screens
