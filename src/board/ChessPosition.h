#pragma once

#include <vector>

#include "board/ChessBoard.h"
#include "board/ChineseChessMode.h"
#include "board/CustomVector2.h"
#include "board/Team.h"

namespace board {

class Chess;

// The pieces of one game as the move rules read them: the grid, the pieces of each side still
// on the board, the two kings and the rules variant. It does not own the pieces. The legality
// filter tries moves on it and restores it before it returns, so it is passed mutable.
struct ChessPosition {
    ChessGrid grid{};
    std::vector<Chess*> red;
    std::vector<Chess*> black;
    Chess* redKing = nullptr;
    Chess* blackKing = nullptr;
    ChineseChessMode mode = ChineseChessMode::Classic;

    // Puts a piece on the grid at its square (which must be on the board); a negative Id joins
    // the Red list (-17 is its king), a positive one the Black list (17); Id 0 joins no list.
    void Place(Chess& chess);
    std::vector<Chess*>& ListOf(Team team) { return team == Team::Red ? red : black; }
    const std::vector<Chess*>& ListOf(Team team) const { return team == Team::Red ? red : black; }
    Chess* KingOf(Team team) const { return team == Team::Red ? redKing : blackKing; }

    // Whether the king of `team` stands attacked.
    bool InCheck(Team team) const;
    // The destinations of `chess` that keep its own king safe.
    std::vector<CustomVector2> LegalDestinations(Chess& chess);
    bool HasLegalMove(Team team);
};

}  // namespace board
