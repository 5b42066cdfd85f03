/*
 * Checks the two starting deals: Classic, with pieces face up, and Hide, where the pieces other
 * than the kings lie face down with a dealt identity. Range and Concat build the expected ids,
 * which are compared in order, while StartSquare gives the square for a signed slot, negative for
 * Red. Most Hide tests pass in their own random source, so a known draw leads to a known identity;
 * the last one uses the default source and checks only what holds for any shuffle.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>

#include "board/ChessLayout.h"

namespace {

using testing::ElementsAreArray;
using Pieces = std::vector<std::unique_ptr<board::Chess>>;

// Red starting squares by slot number; Black's mirror the row (Y -> 9 - Y).
const std::map<int, board::CustomVector2> kRedSquares = {
    {1, {0, 9}},  {2, {8, 9}},  {3, {1, 7}},  {4, {7, 7}},  {5, {1, 9}},  {6, {7, 9}},
    {7, {2, 9}},  {8, {6, 9}},  {9, {3, 9}},  {10, {5, 9}}, {11, {0, 6}}, {12, {2, 6}},
    {13, {4, 6}}, {14, {6, 6}}, {15, {8, 6}}, {17, {4, 9}},
};

// Slot 3 is stored as {1, 7}, so -3 gives {1, 7} and 3 gives {1, 9 - 7} = {1, 2}. Slot 16 has no
// entry, and at() throws for it.
board::CustomVector2 StartSquare(int id) {
    const board::CustomVector2 red = kRedSquares.at(std::abs(id));
    return id < 0 ? red : board::CustomVector2{red.X, 9 - red.Y};
}

std::vector<int> Ids(const Pieces& pieces) {
    std::vector<int> ids;
    for (const auto& piece : pieces)
        ids.push_back(piece->Id);
    return ids;
}

// Both ends are included: Range(1, 3, -1) gives -1, -2, -3.
std::vector<int> Range(int first, int last, int sign) {
    std::vector<int> ids;
    for (int i = first; i <= last; ++i)
        ids.push_back(sign * i);
    return ids;
}

std::vector<int> Concat(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

TEST(ClassicLayout, AllPiecesFaceUpOnStartSquaresInListOrder) {
    const Pieces pieces = board::ChessLayout::Classic();
    // The order matters: Red's king, Red's slots 1 to 15, then the same for Black, 32 pieces in
    // all.
    EXPECT_THAT(Ids(pieces),
                ElementsAreArray(Concat({{-17}, Range(1, 15, -1), {17}, Range(1, 15, 1)})));
    for (const auto& piece : pieces) {
        SCOPED_TRACE(piece->Id);
        EXPECT_TRUE(piece->IsShow);
        EXPECT_EQ(piece->IdChess, piece->Id);
        EXPECT_EQ(piece->currentPosition, StartSquare(piece->Id));
    }
}

TEST(ClassicLayout, GridHoldsEachPieceOnItsSquare) {
    const Pieces pieces = board::ChessLayout::Classic();
    const board::ChessGrid grid =
        board::ChessLayout::BuildGrid(board::ChessLayout::Pointers(pieces));
    // The loop further down finds each piece on its square; the count adds that no other square is
    // filled.
    int occupied = 0;
    for (const auto& row : grid)
        occupied += static_cast<int>(
            std::count_if(row.begin(), row.end(), [](board::Chess* c) { return c; }));
    EXPECT_EQ(occupied, 32);
    for (const auto& piece : pieces) {
        EXPECT_EQ(grid[piece->currentPosition.Y][piece->currentPosition.X], piece.get());
    }
    // The grid is indexed row first and row 0 is Black's back rank, so [9][4] is Red's king.
    // Capitals are Red.
    EXPECT_EQ(grid[9][4]->GetFenId(), u'K');
    EXPECT_EQ(grid[0][4]->GetFenId(), u'k');
    EXPECT_EQ(grid[7][7]->GetFenId(), u'C');
}

TEST(ChessLayoutGrid, SkipsNullAndOffBoardPieces) {
    board::Chess inside(1, {2, 3}, true);
    board::Chess outside(2, {9, 3}, true);
    const board::ChessGrid grid = board::ChessLayout::BuildGrid({nullptr, &inside, &outside});
    EXPECT_EQ(grid[3][2], &inside);
    // X = 9 is one column off the board; the piece is dropped, not pushed back into the last
    // column.
    EXPECT_EQ(grid[3][8], nullptr);
}

// A random source that replays scripted draws and records the ranges asked for.
struct ScriptedRandom {
    std::vector<int> draws;
    std::vector<std::pair<int, int>> asked;
    board::ChessLayout::RandomRange Source() {
        // The lambda holds a pointer to this object, which has to stay alive and in place while
        // the source is used.
        return [this](int min, int max) {
            asked.emplace_back(min, max);
            // The call has just been recorded, so size() - 1 is its own number counted from 0.
            // With draws {2, 0} the calls return 2, 0, 2, 0 and so on.
            return draws.empty() ? 0 : draws[(asked.size() - 1) % draws.size()];
        };
    }
};

TEST(HideLayout, KingsFaceUpOthersFaceDownOnTheirSlotsInListOrder) {
    ScriptedRandom random;
    const Pieces pieces = board::ChessLayout::Hide(random.Source());
    // Both kings lead the list here, unlike the classic layout, where each king heads its own
    // side.
    EXPECT_THAT(Ids(pieces),
                ElementsAreArray(Concat({{-17, 17}, Range(1, 15, -1), Range(1, 15, 1)})));
    for (const auto& piece : pieces) {
        SCOPED_TRACE(piece->Id);
        EXPECT_EQ(piece->IsShow, std::abs(piece->Id) == 17);
        EXPECT_EQ(piece->currentPosition, StartSquare(piece->Id));
    }
}

TEST(HideLayout, DrawsBlackThenRedFromShrinkingPools) {
    ScriptedRandom random;
    board::ChessLayout::Hide(random.Source());
    std::vector<std::pair<int, int>> expected;
    // Thirty draws, from (0, 15) twice down to (0, 1) twice. The upper bound is the number of
    // identities left, one past the last index.
    for (int size = 15; size >= 1; --size) {
        expected.emplace_back(0, size);  // Black's draw for this slot
        expected.emplace_back(0, size);  // then Red's
    }
    EXPECT_EQ(random.asked, expected);
}

TEST(HideLayout, DrawnIndexPicksFromAscendingPool) {
    // Always drawing index 0 deals every slot its own identity; always drawing the last index
    // deals slot n the identity 16 - n.
    ScriptedRandom first;
    for (const auto& piece : board::ChessLayout::Hide(first.Source())) {
        EXPECT_EQ(piece->IdChess, piece->Id);
    }

    // Slot 1 takes index 14 of 1..15 and gets 15, slot 2 takes index 13 of the rest and gets 14,
    // down to slot 15, which gets 1.
    auto lastIndex = [](int, int max) { return max - 1; };
    for (const auto& piece : board::ChessLayout::Hide(lastIndex)) {
        if (std::abs(piece->Id) == 17) continue;
        const int sign = piece->Id < 0 ? -1 : 1;
        EXPECT_EQ(piece->IdChess, sign * (16 - std::abs(piece->Id))) << piece->Id;
    }
}

TEST(HideLayout, BlackAndRedUseSeparateDraws) {
    // Black's draws are 2, Red's 0: Black slot 1 gets 3, slot 2 gets 4, ...; Red keeps its own.
    ScriptedRandom random;
    random.draws = {2, 0};
    const Pieces pieces = board::ChessLayout::Hide(random.Source());
    const auto byId = [&pieces](int id) -> const board::Chess* {
        return std::find_if(pieces.begin(), pieces.end(),
                            [id](const auto& piece) { return piece->Id == id; })
            ->get();
    };
    // Index 2 of 1, 2, 3, ... is 3; with 3 gone, index 2 of 1, 2, 4, ... is 4 for the next slot.
    EXPECT_EQ(byId(1)->IdChess, 3);
    EXPECT_EQ(byId(1)->chineseChessType, board::ChineseChessType::Cannon);
    // Still face down, so it moves as slot 1, a rook, although it was dealt a cannon.
    EXPECT_EQ(byId(1)->GetCurrentChineseChessType(), board::ChineseChessType::Rook);
    EXPECT_EQ(byId(2)->IdChess, 4);
    EXPECT_EQ(byId(-1)->IdChess, -1);
    EXPECT_EQ(byId(-2)->IdChess, -2);
}

TEST(HideLayout, OutOfRangeDrawsAreClampedIntoThePool) {
    // A draw of 20 from a pool of 15 is cut back to index 14, so the deal equals the one made by
    // drawing the last index each time.
    auto wild = [](int, int max) { return max + 5; };
    for (const auto& piece : board::ChessLayout::Hide(wild)) {
        if (std::abs(piece->Id) == 17) continue;
        const int sign = piece->Id < 0 ? -1 : 1;
        EXPECT_EQ(piece->IdChess, sign * (16 - std::abs(piece->Id)));
    }
}

TEST(HideLayout, HostDealGivesEachSideEveryIdentityOnce) {
    // No source is given, so the checks rely only on each side getting its 15 identities, in
    // whatever order.
    const Pieces pieces = board::ChessLayout::Hide();
    for (const int sign : {-1, 1}) {
        std::vector<int> dealt;
        std::map<board::ChineseChessType, int> kinds;
        for (const auto& piece : pieces) {
            if (std::abs(piece->Id) == 17 || (piece->Id < 0) != (sign < 0)) continue;
            dealt.push_back(piece->IdChess);
            ++kinds[piece->chineseChessType];
        }
        // Ignoring the sign puts Red in the order -1, -2, ..., -15 that Range gives; a plain sort
        // would reverse it.
        std::sort(dealt.begin(), dealt.end(),
                  [](int a, int b) { return std::abs(a) < std::abs(b); });
        EXPECT_EQ(dealt, Range(1, 15, sign));
        const std::map<board::ChineseChessType, int> expected = {
            {board::ChineseChessType::Rook, 2},   {board::ChineseChessType::Cannon, 2},
            {board::ChineseChessType::Knight, 2}, {board::ChineseChessType::Elephant, 2},
            {board::ChineseChessType::BiShop, 2}, {board::ChineseChessType::Pawn, 5}};
        EXPECT_EQ(kinds, expected);
    }
}

}  // namespace
