#include <array>
#include <cmath>

#include "engine/Engine.h"
#include "helper/CustomRandom.h"

namespace engine {

using Engine = ChineseChessAIAPI::Engine;

namespace {

// Terms of the Hide game's face-down pieces: the value counts for both sides (negated for
// Black), the two bonuses for Red's pieces only.
constexpr int FACE_DOWN_VALUE = 600;         // material of any face-down piece
constexpr int FACE_DOWN_PAWN_BONUS = 300;    // a face-down piece that started as a pawn
constexpr int FACE_DOWN_CENTRE_BONUS = 500;  // a face-down piece on c6, f6, c3 or f3
// The random term of a face-down Red piece on e6 or e3: a whole number in -5..4.
constexpr float RANDOM_TERM_SPAN = 10.0f;
constexpr int RANDOM_TERM_OFFSET = 5;

constexpr bool IsCentreSquare(Square square) {
    using Api = ChineseChessAIAPI;
    for (const int centre : {Api::C6, Api::F6, Api::C3, Api::F3})
        if (square == Square(centre)) return true;
    return false;
}

// The evaluation term of a piece on a cell, from Red's point of view, in a game mode.
constexpr int PieceSquareTerm(Piece piece, Square square, int mode, bool faceDown) {
    using Api = ChineseChessAIAPI;
    if (piece.IsEmpty() || !square.IsPlayingCell()) return 0;
    const int type = piece.TypeIndex();
    const bool red = piece.Color() == Api::RED;
    const int positional = type < static_cast<int>(Api::PST.size())
                               ? Api::PST[type][(red ? square : square.Mirrored()).Index()]
                               : 0;
    int value = faceDown ? (red ? FACE_DOWN_VALUE : -FACE_DOWN_VALUE) : piece.Weight();
    if (mode == Api::MODE_CLASSIC) {
        if (Api::EVALUATE_TYPES[type]) value += red ? positional : -positional;
    } else if (Api::EVALUATE_TYPES_1[type]) {
        int bonus = 0;
        if (faceDown) {
            if (piece.Type() == Api::PAWN) bonus += FACE_DOWN_PAWN_BONUS;
            if (IsCentreSquare(square)) bonus += FACE_DOWN_CENTRE_BONUS;
        }
        value += red ? bonus + positional : -positional;
    }
    return value;
}

using PieceValues =
    std::array<std::array<int, ChineseChessAIAPI::BOARD_SIZE>, ChineseChessAIAPI::PIECE_CODES>;

constexpr PieceValues MakeFaceUpValues(int mode) {
    PieceValues values{};
    for (int piece = 0; piece < ChineseChessAIAPI::PIECE_CODES; ++piece)
        for (int cell = 0; cell < ChineseChessAIAPI::BOARD_SIZE; ++cell)
            values[piece][cell] = PieceSquareTerm(Piece(piece), Square(cell), mode, false);
    return values;
}

// The terms of face-up pieces in each game mode, worked out at compile time.
constexpr std::array<PieceValues, 2> FACE_UP_VALUES = {
    MakeFaceUpValues(ChineseChessAIAPI::MODE_CLASSIC),
    MakeFaceUpValues(ChineseChessAIAPI::MODE_HIDE)};

}  // namespace

// The evaluation is a sum of one term per piece and square, plus a random term for
// face-down pieces on e6 and e3 in the Hide game. Whether a square counts as face-down is
// fixed by the loaded position, so every term but the random one is tabulated at load time
// and the sum is kept up to date by makeMove and takeBack. A load copies the face-up terms of
// its mode and works out only the cells of face-down pieces.
void Engine::BuildPieceValues() {
    pieceValue = FACE_UP_VALUES[MODE == MODE_HIDE ? MODE_HIDE : MODE_CLASSIC];
    if (MODE != MODE_HIDE) return;
    for (int cell = 0; cell < BOARD_SIZE; ++cell) {
        const Square square(cell);
        if (!square.IsPlayingCell() || !IsFaceDown(square)) continue;
        for (int piece = 0; piece < PIECE_CODES; ++piece)
            pieceValue[piece][cell] = PieceSquareTerm(Piece(piece), square, MODE, true);
    }
}

int Engine::evaluate() const {
    int sum = materialSum;
    if (MODE != MODE_CLASSIC) {
        for (const Square square : {Square(E6), Square(E3)}) {
            const Piece piece = At(square);
            if (piece.IsEmpty() || !IsFaceDown(square) || !EVALUATE_TYPES_1[piece.TypeIndex()])
                continue;
            // Drawn for Black's pieces too, though only Red's count, so that the sequence of
            // draws (and with it a seeded bench) stays as it is.
            const int term =
                static_cast<int>(std::floor(Helper::CustomRandom::Range(0.0f, RANDOM_TERM_SPAN))) -
                RANDOM_TERM_OFFSET;
            if (piece.Color() == RED) sum += term;
        }
    }
    return side == RED ? sum : -sum;
}

}  // namespace engine
