/*
 * Checks how a position takes in pieces and what it answers about a side. Place is tested with
 * single pieces, whose Id decides the list and the king they join. Check and legal moves are
 * tested on boards drawn as ten rows of text, Black's back rank first, with squares named by
 * column letter and a row digit counted from Red's side.
 */
#include <gtest/gtest.h>

#include <string>

#include "TextBoard.h"
#include "board/Chess.h"
#include "board/ChessPosition.h"

namespace {

// A piece placed on the position joins the list and the king of its side by its Id.
struct PlaceCase {
    // Negative for Red, positive for Black; 0 belongs to neither list.
    int id;
    bool red;
    bool black;
    bool king;
};

class ChessPositionPlace : public testing::TestWithParam<PlaceCase> {};

TEST_P(ChessPositionPlace, JoinsTheListAndTheKingOfItsSide) {
    const PlaceCase& c = GetParam();
    board::Chess chess(c.id, {4, 5}, true);
    board::ChessPosition position;
    position.Place(chess);
    EXPECT_EQ(position.grid[5][4], &chess);
    EXPECT_EQ(position.red.size(), c.red ? 1u : 0u);
    EXPECT_EQ(position.black.size(), c.black ? 1u : 0u);
    const board::Chess* king = c.id < 0 ? position.redKing : position.blackKing;
    EXPECT_EQ(king, c.king ? &chess : nullptr);
    EXPECT_EQ(position.KingOf(chess.team), c.king ? &chess : nullptr);
}

// Id 0 still lands on the grid, but it joins neither list and becomes no king.
INSTANTIATE_TEST_SUITE_P(Ids, ChessPositionPlace,
                         testing::Values(PlaceCase{-17, true, false, true},
                                         PlaceCase{17, false, true, true},
                                         PlaceCase{-1, true, false, false},
                                         PlaceCase{11, false, true, false},
                                         PlaceCase{0, false, false, false}));

// The answers of the position for a side: check, its legal moves, whether it can move.
struct SideCase {
    // Becomes part of the test name, so it may hold only letters, digits and underscores.
    const char* name;
    TextBoard::Rows rows;
    board::Team team;
    bool inCheck;
    bool canMove;
};

class ChessPositionSide : public testing::TestWithParam<SideCase> {};

TEST_P(ChessPositionSide, AnswersCheckAndMoves) {
    const SideCase& c = GetParam();
    TextBoard board(c.rows);
    // Kept so that a trial move that was not taken back would show up in the last comparison.
    const std::string before = board.Render();
    EXPECT_EQ(board.InCheck(c.team), c.inCheck);
    EXPECT_EQ(board.HasLegalMove(c.team), c.canMove);
    EXPECT_EQ(board.Render(), before) << "asking changes nothing";
}

// FacingKings: nothing stands between the kings on column e, which counts as check, and Black can
// step aside to d9 or f9. Mated: the rook on b9 covers row 9 on both sides of the king and the
// rook on a8 covers e8. On the last board Red's king would face the other one on e0, but d1 is
// free.
INSTANTIATE_TEST_SUITE_P(
    Positions, ChessPositionSide,
    testing::Values(SideCase{"FacingKings",
                             {"....k....", ".........", ".........", ".........", ".........",
                              ".........", ".........", ".........", ".........", "....K...."},
                             board::Team::Black,
                             true,
                             true},
                    SideCase{"Mated",
                             {".R..k....", "R........", ".........", ".........", ".........",
                              ".........", ".........", ".........", ".........", "...K....."},
                             board::Team::Black,
                             true,
                             false},
                    SideCase{"NotInCheckWithMoves",
                             {"....k....", ".........", ".........", ".........", ".........",
                              ".........", ".........", ".........", ".........", "...K....."},
                             board::Team::Red,
                             false,
                             true}),
    [](const testing::TestParamInfo<SideCase>& info) { return std::string(info.param.name); });

TEST(ChessPositionLegalDestinations, LeaveTheKingSafe) {
    TextBoard board({"....k....", ".r..R....", ".........", ".........", ".........", ".........",
                     ".........", ".........", ".........", "....K...."});
    // The rook is the only piece between the kings, so its moves along row 8 are gone, the capture
    // on b8 included. Taking the king on e9 stays in the list.
    EXPECT_EQ(TextBoard::Names(board.LegalDestinations(board.At("e8"))), "e7 e6 e5 e4 e3 e2 e1 e9");
}

}  // namespace
