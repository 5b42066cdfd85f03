#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/HardPuzzlePlacement.h"

namespace {

struct Placed {
    int id;
    int x;
    int y;
};

struct PlacementCase {
    std::string fen;
    std::vector<Placed> expected;
};

class Placement : public testing::TestWithParam<PlacementCase> {};

TEST_P(Placement, PlacesWhatThePoolsHold) {
    const auto pieces = screens::HardPuzzlePlacement::Place(GetParam().fen);
    std::vector<Placed> placed;
    for (const auto& chess : pieces) {
        EXPECT_TRUE(chess->IsShow);
        EXPECT_EQ(chess->Id, chess->IdChess);
        placed.push_back({chess->Id, chess->currentPosition.X, chess->currentPosition.Y});
    }
    ASSERT_EQ(placed.size(), GetParam().expected.size()) << GetParam().fen;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        EXPECT_EQ(placed[i].id, GetParam().expected[i].id) << i;
        EXPECT_EQ(placed[i].x, GetParam().expected[i].x) << i;
        EXPECT_EQ(placed[i].y, GetParam().expected[i].y) << i;
    }
}

// Red takes negative identities and Black positive ones, first free slot of the kind first
// (rooks are slots 1 and 2, pawns 11 to 15, the king 17).
INSTANTIATE_TEST_SUITE_P(
    Fen, Placement,
    testing::Values(PlacementCase{"3k5/9/9/9/9/9/9/9/9/4K4", {{17, 3, 0}, {-17, 4, 9}}},
                    // A third rook finds the pool empty: its square stays empty, the columns go on.
                    PlacementCase{"RRR1K4", {{-1, 0, 0}, {-2, 1, 0}, {-17, 4, 0}}},
                    PlacementCase{
                        "pppppppk",
                        {{11, 0, 0}, {12, 1, 0}, {13, 2, 0}, {14, 3, 0}, {15, 4, 0}, {17, 7, 0}}},
                    // Letters that name no piece and other characters move nothing.
                    PlacementCase{"R x1r", {{-1, 0, 0}, {1, 2, 0}}},
                    // Squares off the board place nothing.
                    PlacementCase{"9R/9/9/9/9/9/9/9/9/9/K", {}}, PlacementCase{"", {}}));

TEST(Placement, OpeningPositionPlacesBothFullSets) {
    const auto pieces = screens::HardPuzzlePlacement::Place(
        "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR");
    ASSERT_EQ(pieces.size(), 32u);
    int red = 0;
    for (const auto& chess : pieces)
        red += chess->Id < 0 ? 1 : 0;
    EXPECT_EQ(red, 16);
}

}  // namespace
