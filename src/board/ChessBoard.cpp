/*
 * Stores a copy of the grid and hands out further copies.
 */
#include "board/ChessBoard.h"

ChessBoard::ChessBoard(const ChessGrid& board) : board(board) {}

ChessGrid ChessBoard::CloneNewBoard() const {
    return board;
}
