/*
 * Writes the engine's board, stored 11 cells to a row, as FEN rows from top to bottom, with each
 * run of empty squares as a number.
 */
#include "BoardText.h"

namespace puzzles {

using Api = ChineseChessAIAPI;

std::string boardField(const Api::Engine& engine) {
    std::string fen;
    const auto& board = engine.getBoard();
    for (int row = 2; row <= 11; ++row) {
        int empty = 0;
        for (int column = 1; column <= 9; ++column) {
            const int piece = board[row * 11 + column];
            if (piece == Api::EMPTY) {
                ++empty;
                continue;
            }
            if (empty) fen += std::to_string(empty);
            empty = 0;
            fen += Api::PIECE_TO_CHAR[piece];
        }
        // Closes a run reaching the row's end; an empty row gives 9.
        if (empty) fen += std::to_string(empty);
        if (row != 11) fen += '/';
    }
    return fen;
}

}  // namespace puzzles
