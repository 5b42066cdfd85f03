#include <cmath>

#include "engine/Engine.h"
#include "helper/CustomRandom.h"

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

bool isCentreSquare(int cell) {
    using Api = ChineseChessAIAPI;
    return cell == Api::C6 || cell == Api::F6 || cell == Api::C3 || cell == Api::F3;
}

}  // namespace

// The evaluation is a sum of one term per piece and square, plus a random term for
// face-down pieces on e6 and e3 in the Hide game. Whether a square counts as face-down is
// fixed by the loaded position, so every term but the random one is tabulated at load time
// and the sum is kept up to date by makeMove and takeBack.
void Engine::buildPieceValues() {
    for (int piece = 0; piece < PIECE_CODES; ++piece) {
        for (int cell = 0; cell < BOARD_SIZE; ++cell) {
            int value = 0;
            if (piece != EMPTY && isPlayingCell(cell)) {
                const int type = typeIndex(piece);
                const bool red = PIECE_COLOR[piece] == RED;
                const bool faceDown = MODE == MODE_HIDE && isFaceDown(cell);
                const int positional = type < static_cast<int>(PST.size())
                                           ? PST[type][red ? cell : MIRROR_SQUARE[cell]]
                                           : 0;
                value =
                    faceDown ? (red ? FACE_DOWN_VALUE : -FACE_DOWN_VALUE) : MATERIAL_WEIGHTS[piece];
                if (MODE == MODE_CLASSIC) {
                    if (EVALUATE_TYPES[type]) value += red ? positional : -positional;
                } else if (EVALUATE_TYPES_1[type]) {
                    int bonus = 0;
                    if (faceDown) {
                        if (PIECE_TYPE[piece] == PAWN) bonus += FACE_DOWN_PAWN_BONUS;
                        if (isCentreSquare(cell)) bonus += FACE_DOWN_CENTRE_BONUS;
                    }
                    value += red ? bonus + positional : -positional;
                }
            }
            pieceValue[piece][cell] = value;
        }
    }
}

int Engine::evaluate() const {
    int sum = materialSum;
    if (MODE != MODE_CLASSIC) {
        for (int cell : {E6, E3}) {
            const int piece = board[cell];
            if (piece == EMPTY || !isFaceDown(cell) || !EVALUATE_TYPES_1[typeIndex(piece)])
                continue;
            // Drawn for Black's pieces too, though only Red's count, so that the sequence of
            // draws (and with it a seeded bench) stays as it is.
            const int term =
                static_cast<int>(std::floor(Helper::CustomRandom::Range(0.0f, RANDOM_TERM_SPAN))) -
                RANDOM_TERM_OFFSET;
            if (PIECE_COLOR[piece] == RED) sum += term;
        }
    }
    return side == RED ? sum : -sum;
}
