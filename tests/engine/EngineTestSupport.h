#pragma once

// Shared helpers of the engine tests: well-known positions, square names, a full snapshot of
// the engine's observable state, and a reference evaluation written from the rules.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ChineseChessAIAPI.h"
#include "engine/Engine.h"
#include "engine/EngineError.h"

namespace xqtest {

using Api = ChineseChessAIAPI;
using Engine = ChineseChessAIAPI::Engine;

inline constexpr int kClassic = 0;
inline constexpr int kHide = 1;

inline constexpr std::string_view kClassicStart =
    "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w";
inline constexpr std::string_view kHideStart =
    "xxxxkxxxx/9/1x5x1/x1x1x1x1x/9/9/X1X1X1X1X/1X5X1/9/XXXXKXXXX w";

// Cell index of a square name such as "e0".
constexpr int sq(std::string_view name) {
    return (11 - (name[1] - '0')) * 11 + (name[0] - 'a') + 1;
}

// The engine is large (fixed search tables), so tests keep it on the heap.
inline std::unique_ptr<Engine> loaded(std::string_view fen, int mode = kClassic) {
    auto engine = std::make_unique<Engine>();
    engine->setBoard(fen, mode);
    return engine;
}

inline std::vector<std::string> moveStrings(const std::vector<MoveStackItem>& list) {
    std::vector<std::string> out;
    for (const MoveStackItem& item : list)
        out.push_back(Engine::moveToString(item.move));
    return out;
}

// The generated moves (pseudo-legal, in generation order) of the piece on `square`.
inline std::vector<std::string> movesFrom(Engine& engine, std::string_view square,
                                          int onlyCaptures = Api::ALL_MOVES) {
    std::vector<std::string> out;
    for (const std::string& move : moveStrings(engine.generateMoves(onlyCaptures)))
        if (move.substr(0, 2) == square) out.push_back(move);
    return out;
}

inline std::vector<std::string> sorted(std::vector<std::string> values) {
    std::sort(values.begin(), values.end());
    return values;
}

// Everything a move followed by its take-back must restore.
struct Snapshot {
    std::array<int, Api::BOARD_SIZE> board{};
    std::array<int, Api::BOARD_SIZE> tempBoard{};
    int side = 0;
    int sixty = 0;
    int32_t hashKey = 0;
    int redKing = 0;
    int blackKing = 0;
    int searchPly = 0;
    int gamePly = 0;
    int stackSize = 0;
    std::vector<std::string> history;
    std::optional<int> evaluation;  // only where the evaluation draws no random term
};

inline Snapshot snapshot(const Engine& engine, bool withEvaluation = true) {
    Snapshot s;
    s.board = engine.GetBoard();
    s.tempBoard = engine.GetTempBoard();
    s.side = engine.GetSide();
    s.sixty = engine.GetSixty();
    s.hashKey = engine.GetHashKey();
    s.redKing = engine.GetKingSquare(Api::RED);
    s.blackKing = engine.GetKingSquare(Api::BLACK);
    s.searchPly = engine.GetSearchPly();
    s.gamePly = engine.GetGamePly();
    s.stackSize = engine.GetMoveStackSize();
    s.history = engine.getMoves();
    if (withEvaluation) s.evaluation = engine.evaluate();
    return s;
}

inline void expectSameState(const Snapshot& expected, const Snapshot& actual) {
    EXPECT_EQ(expected.board, actual.board) << "board";
    EXPECT_EQ(expected.tempBoard, actual.tempBoard) << "tempBoard";
    EXPECT_EQ(expected.side, actual.side) << "side";
    EXPECT_EQ(expected.sixty, actual.sixty) << "sixty";
    EXPECT_EQ(expected.hashKey, actual.hashKey) << "hashKey";
    EXPECT_EQ(expected.redKing, actual.redKing) << "Red king square";
    EXPECT_EQ(expected.blackKing, actual.blackKing) << "Black king square";
    EXPECT_EQ(expected.searchPly, actual.searchPly) << "searchPly";
    EXPECT_EQ(expected.gamePly, actual.gamePly) << "gamePly";
    EXPECT_EQ(expected.stackSize, actual.stackSize) << "move stack size";
    EXPECT_EQ(expected.history, actual.history) << "move history";
    EXPECT_EQ(expected.evaluation, actual.evaluation) << "evaluation";
}

// The same position with colours exchanged: ranks reversed, letter cases swapped and the
// other side to move. Every rule of the Classic game is symmetric under this.
inline std::string colourFlipped(std::string_view fen) {
    const size_t space = fen.find(' ');
    std::string_view placement = fen.substr(0, space);
    std::vector<std::string> ranks;
    size_t start = 0;
    while (true) {
        const size_t slash = placement.find('/', start);
        ranks.emplace_back(placement.substr(start, slash - start));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    std::string out;
    for (auto it = ranks.rbegin(); it != ranks.rend(); ++it) {
        if (!out.empty()) out += '/';
        for (char c : *it)
            out += std::isupper(static_cast<unsigned char>(c))
                       ? static_cast<char>(std::tolower(static_cast<unsigned char>(c)))
                       : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    const bool blackToMove = space != std::string_view::npos && fen.substr(space + 1, 1) == "b";
    return out + (blackToMove ? " w" : " b");
}

// The same position reflected left to right (file a <-> file i).
inline std::string fileFlipped(std::string_view fen) {
    const size_t space = fen.find(' ');
    std::string_view placement = fen.substr(0, space);
    std::string out;
    size_t start = 0;
    while (true) {
        const size_t slash = placement.find('/', start);
        std::string rank(placement.substr(start, slash - start));
        std::reverse(rank.begin(), rank.end());
        out += rank;
        if (slash == std::string_view::npos) break;
        out += '/';
        start = slash + 1;
    }
    return out + std::string(fen.substr(space));
}

// The evaluation computed from the rules, cell by cell, without the random term of the Hide
// game. `randomSquares` receives how many Red face-down pieces draw that term (-5..4 each).
inline int referenceEvaluation(const Engine& engine, int* randomSquares = nullptr) {
    const auto& board = engine.GetBoard();
    const auto& temp = engine.GetTempBoard();
    const bool hide = engine.GetMode() == kHide;
    int sum = 0, draws = 0;
    for (int s = 0; s < Api::BOARD_SIZE; ++s) {
        const int p = board[s];
        if (p == Api::EMPTY || p == Api::OFFBOARD) continue;
        const int x = Api::PIECE_TYPE[p] - 16;
        const bool red = Api::PIECE_COLOR[p] == Api::RED;
        const bool faceDown = hide && Api::PIECE_TYPE[temp[s]] == Api::HIDE;
        const int positional = x < 7 ? Api::PST[x][red ? s : Api::MIRROR_SQUARE[s]] : 0;
        sum += faceDown ? (red ? 600 : -600) : Api::MATERIAL_WEIGHTS[p];
        if (!hide) {
            if (Api::EVALUATE_TYPES[x]) sum += red ? positional : -positional;
            continue;
        }
        if (!Api::EVALUATE_TYPES_1[x]) continue;
        int bonus = 0;
        if (faceDown) {
            if (Api::PIECE_TYPE[p] == Api::PAWN) bonus += 300;
            if (s == Api::C6 || s == Api::F6 || s == Api::C3 || s == Api::F3) bonus += 500;
            if ((s == Api::E6 || s == Api::E3) && red) ++draws;
        }
        sum += red ? bonus + positional : -positional;
    }
    if (randomSquares) *randomSquares = draws;
    return engine.GetSide() == Api::RED ? sum : -sum;
}

}  // namespace xqtest
