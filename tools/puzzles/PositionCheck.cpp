/*
 * Looks for a reason why the engine's position could not come from a normal game and returns the
 * first one found as text. One pass over the board counts the pieces and tests each one's square;
 * the totals, the kings and the check on the waiting side follow. Squares are judged from the
 * piece's own side, so one set of rules serves both colours.
 */
#include "PositionCheck.h"

#include <array>
#include <set>

namespace puzzles {

using Api = ChineseChessAIAPI;

namespace {

struct Cell {
    int file;  // 0..8, a..i
    int rank;  // 0..9, Red's back rank is 0
};

// The squares a piece of this code may ever stand on, seen from Red (rank 0 at Red's side).
bool squareAllowed(int type, int color, Cell cell) {
    // Mirrors the rank for Black: its back rank 9 becomes 0.
    const int rank = color == Api::RED ? cell.rank : 9 - cell.rank;  // own-side rank
    const bool palace = cell.file >= 3 && cell.file <= 5 && rank <= 2;
    switch (type) {
        case Api::KING:
            return palace;
        case Api::ADVISOR:
            // An odd sum picks the palace's four corners and its centre: 3 + 0, 5 + 0, 4 + 1, 3 +
            // 2 and 5 + 2.
            return palace && (cell.file + rank) % 2 == 1;
        case Api::BISHOP: {
            static const std::set<std::pair<int, int>> squares = {{2, 0}, {6, 0}, {0, 2}, {4, 2},
                                                                  {8, 2}, {2, 4}, {6, 4}};
            return squares.contains({cell.file, rank});
        }
        case Api::PAWN:
            // Before the river a pawn stands on its own file set; across it anywhere ahead.
            return rank >= 5 || (rank >= 3 && cell.file % 2 == 0);
        default:
            return true;
    }
}

int limitFor(int type) {
    switch (type) {
        case Api::KING:
            return 1;
        case Api::PAWN:
            return 5;
        default:
            return 2;
    }
}

}  // namespace

std::string positionProblem(const Api::Engine& engine) {
    std::array<int, 17> counts{};
    const auto& board = engine.getBoard();
    for (int row = 2; row <= 11; ++row) {
        for (int column = 1; column <= 9; ++column) {
            const int piece = board[row * 11 + column];
            if (piece == Api::EMPTY) continue;
            ++counts[piece];
            const int type = Api::PIECE_TYPE[piece], color = Api::PIECE_COLOR[piece];
            if (type == Api::HIDE) return "face-down piece";
            // Board rows run downwards: row 2 is rank 9 and row 11 is rank 0.
            if (!squareAllowed(type, color, {column - 1, 11 - row}))
                return std::string("piece ") + Api::PIECE_TO_CHAR[piece] +
                       " on an impossible square";
        }
    }
    for (int piece = 1; piece < 17; ++piece) {
        if (piece == Api::RED_HIDE || piece == Api::BLACK_HIDE) continue;
        if (counts[piece] > limitFor(Api::PIECE_TYPE[piece]))
            return std::string("too many ") + Api::PIECE_TO_CHAR[piece];
    }
    // Extra kings were refused above, so a count other than 1 means none; this must precede the
    // king square lookup below.
    if (counts[Api::RED_KING] != 1 || counts[Api::BLACK_KING] != 1) return "a king is missing";
    // If the waiting king is attacked, the side to move could capture it at once.
    const int waiting = engine.getSide() ^ 1;
    if (engine.isSquareAttacked(engine.getKingSquare(waiting), waiting ^ 1))
        return "the side not to move is in check";
    return "";
}

}  // namespace puzzles
