/*
 * Pins down the board's coordinates: the text form of a square, its letter-and-digit name, the
 * limits of the grid and how a grid is copied. Names and vectors are checked in both directions,
 * with bad input expected to yield an empty optional, or a fixed marker text for moves.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "board/Chess.h"
#include "board/ChessBoard.h"
#include "board/CustomVector2.h"
#include "board/SquareName.h"

namespace {

TEST(CustomVector2, TextFormAndEquality) {
    EXPECT_EQ((board::CustomVector2{4, 9}).ToString(), "{X: 4, Y: 9}");
    EXPECT_EQ((board::CustomVector2{-1, 0}).ToString(), "{X: -1, Y: 0}");
    EXPECT_EQ((board::CustomVector2{4, 9}), (board::CustomVector2{4, 9}));
    // Swapped components make a different square, so equality respects their order.
    EXPECT_NE((board::CustomVector2{4, 9}), (board::CustomVector2{9, 4}));
    std::ostringstream out;
    out << board::CustomVector2{1, 2};
    EXPECT_EQ(out.str(), "{X: 1, Y: 2}");
}

struct NameCase {
    const char* name;
    board::CustomVector2 square;
};

class SquareNameTable : public testing::TestWithParam<NameCase> {};

TEST_P(SquareNameTable, NamesAndParsesBothWays) {
    const auto& [name, square] = GetParam();
    EXPECT_EQ(board::SquareName::ToName(square), name);
    EXPECT_EQ(board::SquareName::Parse(name), square);
}

// The letter gives X from the left, while the digit counts up from the bottom and Y counts down
// from the top, so Y is 9 minus the digit: c5 is X 2, Y 4. The four corners catch a flipped axis.
INSTANTIATE_TEST_SUITE_P(Squares, SquareNameTable,
                         testing::Values(NameCase{"e0", {4, 9}}, NameCase{"e9", {4, 0}},
                                         NameCase{"a9", {0, 0}}, NameCase{"i9", {8, 0}},
                                         NameCase{"a0", {0, 9}}, NameCase{"i0", {8, 9}},
                                         NameCase{"h2", {7, 7}}, NameCase{"c5", {2, 4}}));

TEST(SquareName, BadTextAndOffBoardSquaresHaveNoName) {
    // The backquote and 'j' are the characters just before 'a' and just after 'i', so they probe
    // both ends of the letter range. Capitals and extra characters are refused as well.
    for (const char* bad : {"", "e", "e00", "j0", "E0", "`0", "ea", "e-", "xx", " 0"}) {
        EXPECT_EQ(board::SquareName::Parse(bad), std::nullopt) << bad;
    }
    // Each square lies one step beyond a different edge.
    for (const board::CustomVector2 off : {board::CustomVector2{-1, 0}, {9, 0}, {0, -1}, {0, 10}}) {
        EXPECT_EQ(board::SquareName::ToName(off), std::nullopt) << off;
    }
}

TEST(SquareName, MoveTextRoundTrip) {
    const auto move = board::SquareName::ParseMove("h2e2");
    ASSERT_TRUE(move.has_value());
    EXPECT_EQ(move->first, (board::CustomVector2{7, 7}));
    EXPECT_EQ(move->second, (board::CustomVector2{4, 7}));
    EXPECT_EQ(board::SquareName::ToMove({7, 7}, {4, 7}), "h2e2");
    EXPECT_EQ(board::SquareName::ToMove({4, 0}, {4, 1}), "e9e8");
}

TEST(SquareName, BadMovesAreRejected) {
    // One square off the board is enough to turn the whole move into the marker.
    EXPECT_EQ(board::SquareName::ToMove({7, 7}, {9, 7}), board::SquareName::NoMove);
    EXPECT_EQ(board::SquareName::ToMove({-1, 7}, {4, 7}), "xxxx");
    // The marker itself does not parse, so a failed move cannot come back as a real one.
    for (const char* bad : {"xxxx", "", "h2e", "h2e2x", "z2e2", "h2eA", "h2 e2"}) {
        EXPECT_EQ(board::SquareName::ParseMove(bad), std::nullopt) << bad;
    }
}

TEST(ChessBoard, BoundsOfTheGrid) {
    EXPECT_EQ(board::ChessBoard::ColumnBoard, 9);
    EXPECT_EQ(board::ChessBoard::RowBoard, 10);
    // Arguments are column then row, so (8, 9) is the last corner and 9 is valid only as a row.
    EXPECT_TRUE(board::ChessBoard::IsInside(0, 0));
    EXPECT_TRUE(board::ChessBoard::IsInside(8, 9));
    EXPECT_FALSE(board::ChessBoard::IsInside(9, 0));
    EXPECT_FALSE(board::ChessBoard::IsInside(0, 10));
    EXPECT_FALSE(board::ChessBoard::IsInside(board::CustomVector2{-1, 5}));
}

TEST(ChessBoard, CloneIsShallowAndIndependent) {
    board::Chess king(-17, {4, 9}, true);
    board::Chess rook(1, {0, 0}, true);
    board::ChessGrid grid{};
    // The grid is indexed row first, the reverse of the vector: the king at X 4, Y 9 belongs in
    // [9][4].
    grid[9][4] = &king;
    const board::ChessBoard board(grid);
    board::ChessGrid copy = board.CloneNewBoard();
    EXPECT_EQ(copy[9][4], &king);
    EXPECT_EQ(copy, board.board);

    // Filling a cell of the copy must leave the board's own array untouched.
    copy[0][0] = &rook;
    EXPECT_EQ(board.board[0][0], nullptr);
    // Only the piece's stored position changes. Its pointer stays in cell [9][4] of both grids, so
    // moving a piece and updating a grid are separate steps.
    copy[9][4]->SetCurrentPosition({3, 9});
    EXPECT_EQ(board.board[9][4]->currentPosition, (board::CustomVector2{3, 9}))
        << "pieces are shared";
}

}  // namespace
