/*
 * Checks a single piece without a board. The sign of the id gives the side and its size the kind,
 * tested with tables that also hold ids without a kind. A piece carries a second number, IdChess,
 * for its dealt identity: face down it moves and scores by its slot Id, and once shown by the kind
 * it was dealt.
 */
#include <gtest/gtest.h>

#include <climits>

#include "board/Chess.h"

namespace {

const board::CustomVector2 kSquare{4, 9};

struct IdentityCase {
    int id;
    board::Team team;
    board::ChineseChessType kind;
};

class ChessIdentityTable : public testing::TestWithParam<IdentityCase> {};

TEST_P(ChessIdentityTable, ConstructorTakesSideFromSignAndKindFromTable) {
    // The names bind by position, so they have to follow the order of the fields in IdentityCase.
    const auto [id, team, kind] = GetParam();
    const board::Chess piece(id, kSquare, true);
    EXPECT_EQ(piece.Id, id);
    // Until SetIdChess is called, the dealt identity equals the slot.
    EXPECT_EQ(piece.IdChess, id);
    EXPECT_EQ(piece.team, team);
    EXPECT_EQ(piece.chineseChessType, kind);
    EXPECT_EQ(piece.currentPosition, kSquare);
    EXPECT_TRUE(piece.IsShow);
}

// Slots 1 to 10 come in pairs of one kind, 11 to 15 are pawns and 17 is the king. 0, 16 and 18
// have no kind, and 0 counts as Black because only a negative id is Red. The positive counterpart
// of INT_MIN does not fit in an int, so a plain absolute value would overflow on it.
INSTANTIATE_TEST_SUITE_P(
    Identities, ChessIdentityTable,
    testing::Values(IdentityCase{-17, board::Team::Red, board::ChineseChessType::King},
                    IdentityCase{17, board::Team::Black, board::ChineseChessType::King},
                    IdentityCase{16, board::Team::Black, board::ChineseChessType::Empty},
                    IdentityCase{-16, board::Team::Red, board::ChineseChessType::Empty},
                    IdentityCase{0, board::Team::Black, board::ChineseChessType::Empty},
                    IdentityCase{18, board::Team::Black, board::ChineseChessType::Empty},
                    IdentityCase{INT_MIN, board::Team::Red, board::ChineseChessType::Empty},
                    IdentityCase{-1, board::Team::Red, board::ChineseChessType::Rook},
                    IdentityCase{2, board::Team::Black, board::ChineseChessType::Rook},
                    IdentityCase{-3, board::Team::Red, board::ChineseChessType::Cannon},
                    IdentityCase{4, board::Team::Black, board::ChineseChessType::Cannon},
                    IdentityCase{5, board::Team::Black, board::ChineseChessType::Knight},
                    IdentityCase{-6, board::Team::Red, board::ChineseChessType::Knight},
                    IdentityCase{7, board::Team::Black, board::ChineseChessType::Elephant},
                    IdentityCase{-8, board::Team::Red, board::ChineseChessType::Elephant},
                    IdentityCase{9, board::Team::Black, board::ChineseChessType::BiShop},
                    IdentityCase{-10, board::Team::Red, board::ChineseChessType::BiShop},
                    IdentityCase{11, board::Team::Black, board::ChineseChessType::Pawn},
                    IdentityCase{-15, board::Team::Red, board::ChineseChessType::Pawn}));

TEST(ChessHiddenIdentity, FaceDownMovesAsSlotAndFaceUpAsDealtKind) {
    board::Chess piece(-1, {0, 9}, false);
    // Slot 1 is a rook's and identity 13 a pawn's, so the checks can tell which of the two is
    // used: a score of 90 or of 10.
    piece.SetIdChess(-13);
    EXPECT_EQ(piece.Id, -1);
    EXPECT_EQ(piece.IdChess, -13);
    EXPECT_EQ(piece.chineseChessType, board::ChineseChessType::Pawn);
    EXPECT_EQ(piece.GetCurrentChineseChessType(), board::ChineseChessType::Rook);
    EXPECT_EQ(piece.GetFenId(), u'X');
    EXPECT_EQ(piece.GetScore(), 90);

    piece.SetIsShow(true);
    EXPECT_EQ(piece.GetCurrentChineseChessType(), board::ChineseChessType::Pawn);
    EXPECT_EQ(piece.GetFenId(), u'P');
    EXPECT_EQ(piece.GetScore(), 10);
}

TEST(ChessHiddenIdentity, IdentityWithoutKindKeepsTheKind) {
    board::Chess piece(5, {1, 0}, true);
    // 16 and later 0 have no kind of their own: the number is stored, but the knight that slot 5
    // gave stays.
    piece.SetIdChess(16);
    EXPECT_EQ(piece.IdChess, 16);
    EXPECT_EQ(piece.chineseChessType, board::ChineseChessType::Knight);
    piece.SetIdChess(0);
    EXPECT_EQ(piece.chineseChessType, board::ChineseChessType::Knight);
}

TEST(ChessHiddenIdentity, FaceDownSlotWithoutKindMovesAsDealtKind) {
    // Slot 16 has no kind to move by, so the dealt cannon is used even face down; the letter still
    // hides it.
    board::Chess piece(16, {0, 0}, false);
    piece.SetIdChess(3);
    EXPECT_EQ(piece.GetCurrentChineseChessType(), board::ChineseChessType::Cannon);
    EXPECT_EQ(piece.GetFenId(), u'x');
}

TEST(ChessSetters, SetPositionAndFieldsAreWritable) {
    board::Chess piece(1, {0, 0}, true);
    piece.SetCurrentPosition({3, 4});
    EXPECT_EQ(piece.currentPosition, (board::CustomVector2{3, 4}));
    piece.SetIsShow(false);
    EXPECT_FALSE(piece.IsShow);
    // The field is written directly, so the side can come to differ from the sign of Id.
    piece.team = board::Team::Red;
    EXPECT_EQ(piece.team, board::Team::Red);
}

struct KindCase {
    int id;  // Black identity of the kind; the Red piece uses -id
    char16_t blackLetter;
    char16_t redLetter;
    int scoreId;
    int score;
};

class ChessKindTable : public testing::TestWithParam<KindCase> {};

TEST_P(ChessKindTable, FenLetterScoreIdAndScore) {
    const KindCase& c = GetParam();
    const board::Chess black(c.id, kSquare, true);
    const board::Chess red(-c.id, kSquare, true);
    EXPECT_EQ(black.GetFenId(), c.blackLetter);
    EXPECT_EQ(red.GetFenId(), c.redLetter);
    EXPECT_EQ(black.GetScoreId(), c.scoreId);
    EXPECT_EQ(red.GetScore(), c.score);
    // Ties the index to the value: a rook has score id 5, and piecevalue[5] is 90.
    EXPECT_EQ(board::Chess::piecevalue[c.scoreId], c.score);
}

// One id for each kind, in the order of the score ids 0 to 7. Id 16 covers the piece without a
// kind, with a blank letter and score 0.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ChessKindTable,
    testing::Values(KindCase{11, u'p', u'P', 0, 10}, KindCase{9, u'a', u'A', 1, 20},
                    KindCase{7, u'b', u'B', 2, 20}, KindCase{5, u'n', u'N', 3, 40},
                    KindCase{3, u'c', u'C', 4, 45}, KindCase{1, u'r', u'R', 5, 90},
                    KindCase{17, u'k', u'K', 6, 1000}, KindCase{16, u' ', u' ', 7, 0}));

TEST(ChessFenLetter, FaceDownLetterFollowsSignOfId) {
    board::Chess red(-9, {3, 9}, false);
    // Both pieces are dealt a rook, but a face-down letter tells only the side, X or x.
    red.SetIdChess(-2);
    board::Chess black(9, {3, 0}, false);
    black.SetIdChess(2);
    EXPECT_EQ(red.GetFenId(), u'X');
    EXPECT_EQ(black.GetFenId(), u'x');
    // The letter follows the sign of Id even if the side was changed by hand.
    red.team = board::Team::Black;
    EXPECT_EQ(red.GetFenId(), u'X');
}

TEST(ChessKing, GetKingChessPicksTheOwnSide) {
    board::Chess redKing(-17, {4, 9}, true);
    board::Chess blackKing(17, {4, 0}, true);
    const board::Chess redPawn(-11, {0, 6}, true);
    const board::Chess blackPawn(11, {0, 3}, true);
    EXPECT_EQ(redPawn.GetKingChess(&redKing, &blackKing), &redKing);
    EXPECT_EQ(blackPawn.GetKingChess(&redKing, &blackKing), &blackKing);
    // The king of the own side is missing, and the null is returned instead of the other king.
    EXPECT_EQ(blackPawn.GetKingChess(&redKing, nullptr), nullptr);
}

}  // namespace
