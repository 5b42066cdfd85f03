#pragma once

#include <array>

#include "board/CustomVector2.h"

namespace board {

class Chess;

// The board view's grid of piece references, indexed [Y][X]; an empty square holds nullptr.
// The grid does not own the pieces.
using ChessGrid = std::array<std::array<Chess*, 9>, 10>;

// Holds the grid of a game and the board's dimensions.
class ChessBoard {
  public:
    static constexpr int ColumnBoard = 9;
    static constexpr int RowBoard = 10;

    ChessGrid board{};

    explicit ChessBoard(const ChessGrid& board);

    // A new grid with the same piece references; the pieces themselves are not copied.
    ChessGrid CloneNewBoard() const;

    // True when (x, y) lies on the board: 0 <= x <= 8 and 0 <= y <= 9.
    static constexpr bool IsInside(int x, int y) {
        return x >= 0 && x < ColumnBoard && y >= 0 && y < RowBoard;
    }
    static constexpr bool IsInside(const CustomVector2& square) {
        return IsInside(square.X, square.Y);
    }
};

static_assert(std::tuple_size_v<ChessGrid> == ChessBoard::RowBoard);
static_assert(std::tuple_size_v<ChessGrid::value_type> == ChessBoard::ColumnBoard);

}  // namespace board
