/*
 * Checks which squares a piece may go to and when it is under attack. GetPointFightLst lists the
 * squares a piece reaches by its way of moving, GetPointFightAvailableLst removes from that same
 * list those that leave its own king attacked, and ValidatePointFight answers for one square. The
 * filter tries moves on the shared position, so the tests also look at what it leaves behind: the
 * grid comes back as it was, but the order of the enemy's list can change.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TextBoard.h"

namespace {

using testing::ElementsAre;

constexpr board::ChineseChessMode kClassic = board::ChineseChessMode::Classic;

// Kings facing on column e with a lone Red rook between them, and a Black rook on b8 that
// the Red rook may capture only by leaving the column.
const TextBoard::Rows kFacingKings = {"....k....", ".r..R....", ".........", ".........",
                                      ".........", ".........", ".........", ".........",
                                      ".........", "....K...."};

TEST(ChessRulesNullArguments, NullGridOrListIsTolerated) {
    TextBoard board(kFacingKings);
    board::Chess& rook = board.At("e8");
    EXPECT_TRUE(rook.GetPointFightLst(nullptr, kClassic).empty());

    EXPECT_EQ(rook.GetPointFightAvailableLst(nullptr, &board), nullptr);
    // Both squares lie off column e, so with a position the filter would drop them.
    std::vector<board::CustomVector2> fights = {{1, 1}, {0, 0}};
    EXPECT_EQ(rook.GetPointFightAvailableLst(&fights, nullptr), &fights);
    EXPECT_EQ(fights.size(), 2u) << "without a position nothing is filtered";

    // {4, 2} is e7, which the rook may go to when a position is given, so the refusal comes from
    // the null.
    EXPECT_FALSE(rook.ValidatePointFight(nullptr, {4, 2}));
    EXPECT_FALSE(board.redKing->CanDead(&board.grid, &board.red, nullptr, kClassic));
    EXPECT_FALSE(board.redKing->CanDead(nullptr, &board.red, &board.black, kClassic));
}

TEST(ChessRulesCanDead, FacingKingsAttackEachOther) {
    TextBoard open({"....k....", ".........", ".........", ".........", ".........", ".........",
                    ".........", ".........", ".........", "....K...."});
    EXPECT_TRUE(open.KingAttacked(board::Team::Red, kClassic));
    EXPECT_TRUE(open.KingAttacked(board::Team::Black, kClassic));

    // The pawn on e5 stands between the kings and breaks the line for both sides.
    TextBoard blocked({"....k....", ".........", ".........", ".........", "....P....", ".........",
                       ".........", ".........", ".........", "....K...."});
    EXPECT_FALSE(blocked.KingAttacked(board::Team::Red, kClassic));
    EXPECT_FALSE(blocked.KingAttacked(board::Team::Black, kClassic));

    TextBoard apart({"...k.....", ".........", ".........", ".........", ".........", ".........",
                     ".........", ".........", ".........", "....K...."});
    EXPECT_FALSE(apart.KingAttacked(board::Team::Red, kClassic));
}

TEST(ChessRulesCanDead, AttackersUseTheirCurrentKind) {
    // The face-down Black piece on a9 moves as a rook and so attacks down column a; the king's
    // attack on a non-king piece is its ordinary step.
    TextBoard board({"x...k....", ".........", ".........", ".........", ".........", ".........",
                     ".........", "...K.....", "....P....", "R........"});
    board::Chess& hidden = board.At("a9");
    hidden.SetIdChess(11);  // dealt a pawn, which would not reach a0
    EXPECT_TRUE(board.At("a0").CanDead(&board.grid, &board.red, &board.black, kClassic));
    // Once face up it moves as the pawn it was dealt, which is far from reaching a0.
    hidden.SetIsShow(true);
    EXPECT_FALSE(board.At("a0").CanDead(&board.grid, &board.red, &board.black, kClassic));

    // The Black king on e9 has an open column down to this pawn, but its long reach counts only
    // against the other king.
    EXPECT_FALSE(board.At("e1").CanDead(&board.grid, &board.red, &board.black, kClassic));
    EXPECT_TRUE(hidden.CanDead(&board.grid, &board.red, &board.black, kClassic))
        << "the rook on a0 attacks up the open column";
}

TEST(ChessRulesCanDead, KingStepAttacksNonKingPieces) {
    TextBoard board({"...k.....", "...P.....", ".........", ".........", ".........", ".........",
                     ".........", ".........", ".........", "....K...."});
    EXPECT_TRUE(board.At("d8").CanDead(&board.grid, &board.red, &board.black, kClassic));
}

TEST(ChessRulesFilter, RestoresGridPositionsAndAppendsCapturedPieceToItsList) {
    TextBoard board(kFacingKings);
    const std::string before = board.Render();
    board::Chess& rook = board.At("e8");
    board::Chess* blackRook = &board.At("b8");
    // The king comes first at this point; the last check needs that to see the order change.
    ASSERT_THAT(board.black, ElementsAre(board.blackKing, blackRook));

    auto fights = rook.GetPointFightLst(&board.grid, kClassic);
    // Left, right, down, up, each line walked outward until a piece ends it. An enemy piece is
    // included, as on b8 and e9; the own king on e0 is not.
    ASSERT_EQ(TextBoard::Names(fights), "d8 c8 b8 f8 g8 h8 i8 e7 e6 e5 e4 e3 e2 e1 e9");
    auto* result = rook.GetPointFightAvailableLst(&fights, &board);
    EXPECT_EQ(result, &fights) << "the same list comes back";
    // The seven squares on row 8 expose the king and go; the eight on column e stay in their old
    // order.
    EXPECT_EQ(TextBoard::Names(fights), "e7 e6 e5 e4 e3 e2 e1 e9");

    EXPECT_EQ(board.Render(), before);
    EXPECT_EQ(rook.currentPosition, TextBoard::Square("e8"));
    // Both Black pieces were tried as captures, b8 first and the king last; each went back
    // at the end of the list.
    EXPECT_THAT(board.black, ElementsAre(blackRook, board.blackKing));
}

TEST(ChessRulesFilter, CapturedPieceMovesToTheEndOfTheEnemyList) {
    // The rook on e6 gives check along column e. The rook on a6 reaches no square between it and
    // the king, so capturing is its one way to end the check.
    TextBoard board({"...k.....", ".........", ".........", "R...r....", ".........", ".........",
                     ".........", ".........", ".........", "....K...."});
    board::Chess* checker = &board.At("e6");
    ASSERT_THAT(board.black, ElementsAre(board.blackKing, checker));
    // Puts the checker first; in the starting order it is already last, and its move to the end
    // could not be seen.
    board.black = {checker, board.blackKing};
    EXPECT_EQ(board.Fights("a6", kClassic, true), "e6");
    EXPECT_THAT(board.black, ElementsAre(board.blackKing, checker));
}

TEST(ChessRulesFilter, NoOwnKingMeansNothingIsRemoved) {
    TextBoard board(kFacingKings);
    // With no king to protect there is nothing to test, so the full list of 15 squares comes back.
    board.redKing = nullptr;
    EXPECT_EQ(board.Fights("e8", kClassic, true), "d8 c8 b8 f8 g8 h8 i8 e7 e6 e5 e4 e3 e2 e1 e9");
}

TEST(ChessRulesFilter, OffBoardDestinationsAreDropped) {
    TextBoard board(kFacingKings);
    // {4, 7} is e2 and {4, 6} is e3. {-1, 1} fails on the column and {4, 10} on the row, which
    // ends at 9.
    std::vector<board::CustomVector2> fights = {{4, 7}, {-1, 1}, {4, 10}, {4, 6}};
    board.At("e8").GetPointFightAvailableLst(&fights, &board);
    EXPECT_EQ(TextBoard::Names(fights), "e2 e3");
}

TEST(ChessRulesValidate, AcceptsOnlySafeDestinations) {
    TextBoard board(kFacingKings);
    board::Chess& rook = board.At("e8");
    const auto valid = [&](const char* square) {
        return rook.ValidatePointFight(&board, TextBoard::Square(square));
    };
    EXPECT_TRUE(valid("e5"));
    // Taking the enemy king counts as a valid move.
    EXPECT_TRUE(valid("e9"));
    EXPECT_FALSE(valid("b8")) << "capturing off the column exposes the king";
    EXPECT_FALSE(valid("d7")) << "not a rook move";
    EXPECT_FALSE(valid("e8")) << "standing still is not a move";
}

}  // namespace
