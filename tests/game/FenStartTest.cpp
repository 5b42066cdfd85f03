/*
 * Checks how FenStart::Classic turns a position text into a GameStart. A full start position is
 * read, played into a ChessGame and written back. Two tables then cover which side moves first and
 * which texts yield no start at all.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "board/ChessIdentity.h"
#include "game/ChessGame.h"
#include "game/FenStart.h"

namespace {

constexpr const char* kStart = "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w";

// Every piece of the start gets an identity of its own, of its letter's kind and side, and the
// game started from it writes the same position back.
TEST(FenStart, GivesEachPieceAnIdentityOfItsKind) {
    // The trailing fields are accepted but not kept: the FEN written back ends at the side letter.
    const auto start = game::FenStart::Classic(std::string(kStart) + " - - 0 1");
    ASSERT_TRUE(start);
    EXPECT_EQ(start->pieces.size(), 32u);
    // A set drops duplicates, so 32 entries prove that no two pieces share an id, not even two
    // pawns of one side.
    std::set<int> ids;
    for (const game::GamePiece& piece : start->pieces) {
        ids.insert(piece.id);
        EXPECT_EQ(piece.idChess, piece.id);
        EXPECT_TRUE(piece.isShow);
    }
    EXPECT_EQ(ids.size(), 32u);
    game::ChessGame game;
    game.Start(*start);
    EXPECT_EQ(game.Fen(), kStart);
}

struct SideCase {
    const char* fen;
    board::Team first;
};

class FenStartSides : public testing::TestWithParam<SideCase> {};

// A text without a side letter gives Red the first move. A position text names no bot, so botTeam
// stays empty.
TEST_P(FenStartSides, NameTheFirstMover) {
    const auto start = game::FenStart::Classic(GetParam().fen);
    ASSERT_TRUE(start);
    EXPECT_EQ(start->teamFirst, GetParam().first);
    EXPECT_FALSE(start->botTeam);
}

INSTANTIATE_TEST_SUITE_P(Table, FenStartSides,
                         testing::Values(SideCase{"4k4/9/9/9/9/9/9/9/9/4K4 w", board::Team::Red},
                                         SideCase{"4k4/9/9/9/9/9/9/9/9/4K4 b - - 0 1",
                                                  board::Team::Black},
                                         SideCase{"4k4/9/9/9/9/9/9/9/9/4K4", board::Team::Red}));

class FenStartRefusals : public testing::TestWithParam<const char*> {};

TEST_P(FenStartRefusals, GiveNoStart) {
    EXPECT_FALSE(game::FenStart::Classic(GetParam()));
}

// Each row that is present still adds up to nine columns, as in 4KH3 with 4 + 1 + 1 + 3, so a
// refusal comes from the one defect the case is about and not from a bad width.
INSTANTIATE_TEST_SUITE_P(Table, FenStartRefusals,
                         testing::Values(
                             // Not ten rows; an unknown letter; a face-down piece; three rooks.
                             "4k4/9/9 w", "4k4/9/9/9/9/9/9/9/9/4KH3 w",
                             "xxxxkxxxx/9/1x5x1/x1x1x1x1x/9/9/X1X1X1X1X/1X5X1/9/XXXXKXXXX w",
                             "4k4/9/9/9/9/9/9/9/9/RRRK5 w"));

}  // namespace
