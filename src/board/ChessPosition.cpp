/*
 * Sets up a position piece by piece and answers questions about check and legal moves by
 * delegating to Chess. Place must have registered a king before InCheck can report an attack on
 * it.
 */
#include "board/ChessPosition.h"

#include <algorithm>

#include "board/Chess.h"

namespace board {

void ChessPosition::Place(Chess& chess) {
    const CustomVector2 square = chess.currentPosition;
    // The square is not checked before this write.
    grid[square.Y][square.X] = &chess;
    if (chess.Id < 0) {
        red.push_back(&chess);
        if (chess.Id == -17) redKing = &chess;
    } else if (chess.Id > 0) {
        black.push_back(&chess);
        if (chess.Id == 17) blackKing = &chess;
    }
}

bool ChessPosition::InCheck(Team team) const {
    const Chess* king = KingOf(team);
    return king != nullptr && king->CanDead(&grid, &red, &black, mode);
}

std::vector<CustomVector2> ChessPosition::LegalDestinations(Chess& chess) {
    std::vector<CustomVector2> destinations = chess.GetPointFightLst(&grid, mode);
    chess.GetPointFightAvailableLst(&destinations, this);
    return destinations;
}

bool ChessPosition::HasLegalMove(Team team) {
    // A copy: the legality filter changes the lists while it tests.
    const std::vector<Chess*> pieces = ListOf(team);
    // Stops at the first piece with a destination left after filtering; a side without pieces has
    // no legal move.
    return std::any_of(pieces.begin(), pieces.end(),
                       [this](Chess* chess) { return !LegalDestinations(*chess).empty(); });
}

}  // namespace board
