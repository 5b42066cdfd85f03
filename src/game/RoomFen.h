#pragma once

#include <string>

#include "board/ChessBoard.h"
#include "board/Team.h"

namespace game {

// The position text the bot's engine reads: the ten rows from Black's back rank down, each
// from the left, runs of empty squares as their length, pieces as their letters ("X"/"x" for
// face-down ones), rows joined by "/", then " w" or " b" for the side to move. Nothing else.
class RoomFen {
  public:
    static std::string Write(const board::ChessGrid& board, board::Team toMove);
};

}  // namespace game
