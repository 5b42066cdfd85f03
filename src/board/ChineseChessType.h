#pragma once

#include <cstdint>

namespace board {

// The kind of a piece. BiShop is the palace guard; Elephant moves two steps diagonally.
enum class ChineseChessType : int32_t {
    Empty = 0,
    Pawn = 1,
    BiShop = 2,
    Elephant = 3,
    Knight = 4,
    Cannon = 5,
    Rook = 6,
    King = 7,
};

}  // namespace board
