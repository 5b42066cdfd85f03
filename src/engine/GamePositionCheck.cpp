#include "engine/GamePositionCheck.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/EngineError.h"

namespace engine {

using Api = ChineseChessAIAPI;
using Engine = Api::Engine;

namespace {

std::string SideName(int color) {
    return color == Api::RED ? "Red" : "Black";
}

// The name of a piece type, as in "the Red advisor".
std::string TypeName(int type) {
    static constexpr std::array<const char*, 8> NAMES = {
        "pawn", "advisor", "elephant", "knight", "cannon", "rook", "king", "face-down piece"};
    return NAMES[type - Api::PAWN];
}

// A square seen from one side: file 0..8 from Red's left, rank 0 at that side's back rank.
struct OwnSquare {
    int file;
    int rank;
};

OwnSquare OwnSquareOf(int cell, int color) {
    const int file = cell % 11 - 1, rank = 11 - cell / 11;
    return {file, color == Api::RED ? rank : 9 - rank};
}

// Whether a piece of this type can ever stand on the square in the Classic game: advisors
// keep to the palace diagonals, elephants to their seven points on their own side, and a pawn
// before the river to its starting files. Kings are left to the palace rule of both games.
bool ReachableInClassic(int type, OwnSquare square) {
    static constexpr std::array<std::pair<int, int>, 7> ELEPHANT_SQUARES = {
        {{2, 0}, {6, 0}, {0, 2}, {4, 2}, {8, 2}, {2, 4}, {6, 4}}};
    const bool palace = square.file >= 3 && square.file <= 5 && square.rank <= 2;
    switch (type) {
        case Api::ADVISOR:
            return palace && (square.file + square.rank) % 2 == 1;
        case Api::BISHOP:
            return std::find(ELEPHANT_SQUARES.begin(), ELEPHANT_SQUARES.end(),
                             std::pair{square.file, square.rank}) != ELEPHANT_SQUARES.end();
        case Api::PAWN:
            return square.rank >= 5 || (square.rank >= 3 && square.file % 2 == 0);
        default:
            return true;
    }
}

// How many pieces of a type (other than the king) a side starts the Classic game with.
int ClassicLimit(int type) {
    return type == Api::PAWN ? GamePositionCheck::MAX_PAWNS_PER_SIDE
                             : GamePositionCheck::MAX_OTHERS_PER_SIDE;
}

bool IsPiece(int piece) {
    return piece != Api::EMPTY && piece != Api::OFFBOARD;
}

}  // namespace

std::string GamePositionCheck::Problem(const Engine& engine) {
    const bool classic = engine.GetMode() == Api::MODE_CLASSIC;
    std::string found = KingsAndMaterialProblem(engine);
    if (found.empty() && classic) found = ClassicSquaresProblem(engine);
    if (found.empty() && classic) found = ClassicCountsProblem(engine);
    if (found.empty() && OtherKingCapturable(engine))
        found = "the side to move could capture the other king";
    return found;
}

void GamePositionCheck::Require(const Engine& engine) {
    const std::string found = Problem(engine);
    if (!found.empty()) throw FenError(found);
}

std::string GamePositionCheck::KingsAndMaterialProblem(const Engine& engine) {
    std::array<int, 2> pieces{}, kings{};
    const auto& board = engine.GetBoard();
    for (int cell = 0; cell < Api::BOARD_SIZE; ++cell) {
        const int piece = board[cell];
        if (!Api::IsPlayingCell(cell) || !IsPiece(piece)) continue;
        const int color = Api::PIECE_COLOR[piece];
        ++pieces[color];
        if (Api::PIECE_TYPE[piece] != Api::KING) continue;
        ++kings[color];
        if (Api::BOARD_ZONES[color][cell] != 2)
            return "the " + SideName(color) + " king stands outside its palace";
    }
    for (int color : {Api::RED, Api::BLACK}) {
        const std::string name = SideName(color);
        if (kings[color] != 1)
            return name + " has " + std::to_string(kings[color]) + " kings, not one";
        if (pieces[color] > MAX_PIECES_PER_SIDE)
            return name + " has " + std::to_string(pieces[color]) + " pieces: at most " +
                   std::to_string(MAX_PIECES_PER_SIDE);
    }
    return "";
}

std::string GamePositionCheck::ClassicSquaresProblem(const Engine& engine) {
    const auto& board = engine.GetBoard();
    for (int cell = 0; cell < Api::BOARD_SIZE; ++cell) {
        const int piece = board[cell];
        if (!Api::IsPlayingCell(cell) || !IsPiece(piece)) continue;
        const int type = Api::PIECE_TYPE[piece], color = Api::PIECE_COLOR[piece];
        const std::string square(Api::COORDINATES[cell]);
        if (type == Api::HIDE)
            return "the Classic game has no face-down pieces, but " + SideName(color) +
                   " has one on " + square;
        if (!ReachableInClassic(type, OwnSquareOf(cell, color)))
            return "the " + SideName(color) + " " + TypeName(type) + " on " + square +
                   " stands on a square no " + TypeName(type) + " can reach";
    }
    return "";
}

std::string GamePositionCheck::ClassicCountsProblem(const Engine& engine) {
    std::array<int, Api::PIECE_TYPE.size()> counts{};
    const auto& board = engine.GetBoard();
    for (int cell = 0; cell < Api::BOARD_SIZE; ++cell)
        if (Api::IsPlayingCell(cell) && IsPiece(board[cell])) ++counts[board[cell]];
    for (int piece = 0; piece < static_cast<int>(counts.size()); ++piece) {
        const int type = Api::PIECE_TYPE[piece];
        if (piece == Api::EMPTY || type == Api::KING || type == Api::HIDE) continue;
        if (counts[piece] > ClassicLimit(type))
            return SideName(Api::PIECE_COLOR[piece]) + " has " + std::to_string(counts[piece]) +
                   " " + TypeName(type) + "s: at most " + std::to_string(ClassicLimit(type));
    }
    return "";
}

bool GamePositionCheck::OtherKingCapturable(const Engine& engine) {
    const int side = engine.GetSide();
    return engine.isSquareAttacked(engine.GetKingSquare(side ^ 1), side);
}

}  // namespace engine
