/*
 * Copies the grid by value while sharing the piece pointers.
 */
#include "board/ChessBoard.h"

namespace board {

ChessBoard::ChessBoard(const ChessGrid& board) : board(board) {}

ChessGrid ChessBoard::CloneNewBoard() const {
    return board;
}

}  // namespace board
