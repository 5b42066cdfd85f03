#pragma once

#include <vector>

#include "board/ChessBoard.h"
#include "board/ChessPosition.h"
#include "board/ChineseChessMode.h"
#include "board/ChineseChessType.h"
#include "board/CustomVector2.h"

namespace board {

class Chess;

// The rule operations the game room asks of a piece. Positions, grids and piece lists are
// passed by pointer because the room may hand over none (nullptr), which each operation
// tolerates.
class IChess {
  public:
    // The kind the piece currently moves as.
    virtual ChineseChessType GetCurrentChineseChessType() const = 0;

    // Removes from pointFightLst every destination that would leave the own king attacked and
    // returns the same list.
    virtual std::vector<CustomVector2>* GetPointFightAvailableLst(
        std::vector<CustomVector2>* pointFightLst, ChessPosition* position) = 0;

    // True when pointFight is a destination that keeps the own king safe.
    virtual bool ValidatePointFight(ChessPosition* position, const CustomVector2& pointFight) = 0;

    // True when a piece of the other side attacks this piece.
    virtual bool CanDead(const ChessGrid* board, const std::vector<Chess*>* redChessLst,
                         const std::vector<Chess*>* blackChessLst,
                         ChineseChessMode chineseChessMode) const = 0;

    // Index of the current kind in the piece value table.
    virtual int GetScoreId() const = 0;

    virtual ~IChess() = default;
};

}  // namespace board
