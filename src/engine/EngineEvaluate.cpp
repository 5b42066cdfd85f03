#include <cmath>

#include "engine/Engine.h"
#include "helper/CustomRandom.h"

using Engine = ChineseChessAIAPI::Engine;

namespace {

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
    for (int piece = 0; piece < 17; ++piece) {
        for (int cell = 0; cell < BOARD_SIZE; ++cell) {
            int value = 0;
            if (piece != EMPTY && isPlayingCell(cell)) {
                const int type = PIECE_TYPE[piece] - 16;
                const bool red = PIECE_COLOR[piece] == RED;
                const bool faceDown = MODE == 1 && isFaceDown(cell);
                const int positional = type < 7 ? PST[type][red ? cell : MIRROR_SQUARE[cell]] : 0;
                value = faceDown ? (red ? 600 : -600) : MATERIAL_WEIGHTS[piece];
                if (MODE == 0) {
                    if (EVALUATE_TYPES[type]) value += red ? positional : -positional;
                } else if (EVALUATE_TYPES_1[type]) {
                    int bonus = 0;
                    if (faceDown) {
                        if (PIECE_TYPE[piece] == PAWN) bonus += 300;
                        if (isCentreSquare(cell)) bonus += 500;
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
    if (MODE != 0) {
        for (int cell : {E6, E3}) {
            const int piece = board[cell];
            if (piece == EMPTY || !isFaceDown(cell) || !EVALUATE_TYPES_1[PIECE_TYPE[piece] - 16])
                continue;
            const int term =
                static_cast<int>(std::floor(Helper::CustomRandom::Range(0.0f, 10.0f))) - 5;
            if (PIECE_COLOR[piece] == RED) sum += term;
        }
    }
    return side == RED ? sum : -sum;
}
