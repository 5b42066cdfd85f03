// The board view's move rules and the engine's generator are written independently; on
// Classic positions they must agree on the set of legal moves. Each table position is checked,
// then a few hundred positions reached by seeded random play from it.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "board/Chess.h"
#include "board/ChessLayout.h"
#include "board/ChessPosition.h"
#include "board/SquareName.h"
#include "engine/Engine.h"

using Engine = ChineseChessAIAPI::Engine;

namespace {

// The board view of a FEN placement: one piece per letter, with a slot id of its kind.
struct ViewPosition {
    std::vector<std::unique_ptr<board::Chess>> pieces;
    board::Chess* redKing = nullptr;
    board::Chess* blackKing = nullptr;
};

int slotIdOf(char letter) {
    switch (std::tolower(static_cast<unsigned char>(letter))) {
        case 'r':
            return 1;
        case 'c':
            return 3;
        case 'n':
            return 5;
        case 'b':
            return 7;
        case 'a':
            return 9;
        case 'p':
            return 11;
        case 'k':
            return 17;
        default:
            return 0;
    }
}

ViewPosition viewOf(const Engine& engine) {
    ViewPosition view;
    const auto& board = engine.GetBoard();
    for (int y = 0; y < 10; ++y) {
        for (int x = 0; x < 9; ++x) {
            const int piece = board[(y + 2) * 11 + x + 1];
            if (piece == ChineseChessAIAPI::EMPTY) continue;
            const char letter = ChineseChessAIAPI::PIECE_TO_CHAR[piece];
            const int id =
                slotIdOf(letter) * (std::isupper(static_cast<unsigned char>(letter)) ? -1 : 1);
            view.pieces.push_back(
                std::make_unique<board::Chess>(id, board::CustomVector2{x, y}, true));
            if (letter == 'K') view.redKing = view.pieces.back().get();
            if (letter == 'k') view.blackKing = view.pieces.back().get();
        }
    }
    return view;
}

std::set<std::string> viewMoves(const ViewPosition& view, board::Team mover) {
    board::ChessPosition position;
    for (const auto& piece : view.pieces)
        (piece->team == board::Team::Red ? position.red : position.black).push_back(piece.get());
    position.grid = board::ChessLayout::BuildGrid(board::ChessLayout::Pointers(view.pieces));
    position.redKing = view.redKing;
    position.blackKing = view.blackKing;
    std::set<std::string> moves;
    for (board::Chess* piece : position.ListOf(mover)) {
        std::vector<board::CustomVector2> targets =
            piece->GetPointFightLst(&position.grid, board::ChineseChessMode::Classic);
        piece->GetPointFightAvailableLst(&targets, &position);
        for (const board::CustomVector2& target : targets)
            moves.insert(board::SquareName::ToMove(piece->currentPosition, target));
    }
    return moves;
}

std::set<std::string> engineMoves(Engine& engine) {
    std::set<std::string> moves;
    for (const MoveStackItem& item : engine.generateLegalMoves())
        moves.insert(Engine::moveToString(item.move));
    return moves;
}

void expectAgreement(Engine& engine, const std::string& where) {
    const ViewPosition view = viewOf(engine);
    const board::Team mover =
        engine.GetSide() == ChineseChessAIAPI::RED ? board::Team::Red : board::Team::Black;
    ASSERT_EQ(viewMoves(view, mover), engineMoves(engine)) << where;
}

}  // namespace

class BoardEngineAgreement : public testing::TestWithParam<const char*> {};

TEST_P(BoardEngineAgreement, SameLegalMovesAlongRandomGames) {
    Engine engine;
    engine.setBoard(GetParam(), 0);
    const int waiting = engine.GetSide() ^ 1;
    ASSERT_EQ(engine.isSquareAttacked(engine.GetKingSquare(waiting), engine.GetSide()), 0)
        << "the side that is not to move stands in check";
    expectAgreement(engine, GetParam());
    std::mt19937 random(12345);
    for (int game = 0; game < 8; ++game) {
        engine.setBoard(GetParam(), 0);
        for (int ply = 0; ply < 60; ++ply) {
            const std::vector<MoveStackItem> legal = engine.generateLegalMoves();
            if (legal.empty()) break;
            const int move = legal[random() % legal.size()].move;
            ASSERT_EQ(engine.makeMove(move), 1);
            expectAgreement(engine, std::string(GetParam()) + " after " + std::to_string(ply + 1) +
                                        " random plies of game " + std::to_string(game));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Positions, BoardEngineAgreement,
                         testing::Values(
                             // The start, and a developed middlegame.
                             "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w",
                             "r1bakab1r/9/1cn3nc1/p1p1p1p1p/9/2P6/P3P1P1P/1CN1C1N2/9/R1BAKAB1R b",
                             // Facing kings: the lone horse between them is pinned to the file.
                             "4k4/9/9/9/4N4/9/9/9/9/4K4 w", "5k3/9/9/9/9/9/9/9/4r4/3K5 w",
                             // Cannon screens and a cannon check with the screen able to step away.
                             "4k4/4a4/9/9/9/4C4/9/9/9/3K5 b",
                             "3akab2/9/4b4/9/2c1C1c2/9/9/4B4/4A4/3AK4 b",
                             // Horse legs blocked and open, horse checks.
                             "3k5/4a4/3N5/9/9/9/9/9/4n4/4K4 w", "2bak4/4a4/4N4/9/9/9/9/9/9/3K5 b",
                             // Crossed pawns and pawns at the far rank.
                             "3k5/2P1P4/9/3P5/9/9/p8/9/4p4/5K3 w", "4k4/9/9/9/9/9/9/9/3pPp3/4K4 w",
                             // A double check and a smothered position.
                             "3k5/9/9/9/9/9/9/9/r3n4/4K4 w", "3ak4/4a4/9/9/9/9/9/5R3/9/4K4 w"));
