/*
 * Walks the grid row by row and builds the text that also serves as the key for comparing
 * positions, so equal boards with the same side to move must give equal text.
 */
#include "game/RoomFen.h"

#include "board/Chess.h"

namespace game {

std::string RoomFen::Write(const board::ChessGrid& board, board::Team toMove) {
    std::string fen;
    for (int y = 0; y < board::ChessBoard::RowBoard; ++y) {
        if (y > 0) fen += '/';
        int empty = 0;
        for (int x = 0; x < board::ChessBoard::ColumnBoard; ++x) {
            const board::Chess* chess = board[y][x];
            if (chess == nullptr) {
                ++empty;
                continue;
            }
            // Pieces at x 1 and 7 alone in a row give 1, a letter, 5, a letter, 1.
            if (empty > 0) fen += static_cast<char>('0' + empty);
            empty = 0;
            fen += static_cast<char>(chess->GetFenId());
        }
        if (empty > 0) fen += static_cast<char>('0' + empty);
    }
    fen += toMove == board::Team::Red ? " w" : " b";
    return fen;
}

}  // namespace game
