#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "board/Chess.h"
#include "board/ChessBoard.h"

namespace board {

// Starting layouts of the two bot games, and the grid that holds a list of pieces.
class ChessLayout {
  public:
    // Draws an integer uniformly from [min, max), max excluded.
    using RandomRange = std::function<int(int min, int max)>;

    // The host's random source, used when no other is given.
    static int HostRandom(int min, int max);

    // The 32 pieces face-up on their starting squares: the Red king, Red 1..15, the Black
    // king, Black 1..15.
    static std::vector<std::unique_ptr<Chess>> Classic();

    // Kings face-up, every other piece face-down on its slot's starting square with a hidden
    // identity dealt from a shuffled pool of its side. Order: the Red king, the Black king,
    // Red 1..15, Black 1..15 (by slot).
    static std::vector<std::unique_ptr<Chess>> Hide(const RandomRange& random = HostRandom);

    // Non-owning references to the pieces, in the same order.
    static std::vector<Chess*> Pointers(const std::vector<std::unique_ptr<Chess>>& pieces);

    // A grid with each piece on its current square; null entries and pieces off the board
    // are left out.
    static ChessGrid BuildGrid(const std::vector<Chess*>& pieces);
};

}  // namespace board
