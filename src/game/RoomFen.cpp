#include "game/RoomFen.h"

#include "board/Chess.h"

std::string RoomFen::Write(const ChessGrid& board, Team toMove) {
    std::string fen;
    for (int y = 0; y < ChessBoard::RowBoard; ++y) {
        if (y > 0) fen += '/';
        int empty = 0;
        for (int x = 0; x < ChessBoard::ColumnBoard; ++x) {
            const Chess* chess = board[y][x];
            if (chess == nullptr) {
                ++empty;
                continue;
            }
            if (empty > 0) fen += static_cast<char>('0' + empty);
            empty = 0;
            fen += static_cast<char>(chess->GetFenId());
        }
        if (empty > 0) fen += static_cast<char>('0' + empty);
    }
    fen += toMove == Team::Red ? " w" : " b";
    return fen;
}
