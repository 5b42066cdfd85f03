// The triangular table of best lines.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/PrincipalVariation.h"

namespace {

using engine::PrincipalVariation;

std::vector<int> rootLine(const PrincipalVariation& pv) {
    return {pv.RootLine().begin(), pv.RootLine().end()};
}

TEST(PrincipalVariation, AStoredMoveHeadsTheLineOfThePlyBelow) {
    PrincipalVariation pv;
    // Each node starts its ply, the leaf at ply 3 included, before its parent stores a move.
    for (int ply = 0; ply <= 3; ++ply)
        pv.StartPly(ply);
    pv.Store(2, 30);  // ply 2's line: 30
    pv.Store(1, 20);  // ply 1's line: 20 30
    pv.Store(0, 10);
    EXPECT_EQ(pv.Length(0), 3);
    EXPECT_THAT(rootLine(pv), testing::ElementsAre(10, 20, 30));
    EXPECT_EQ(pv.Move(1, 1), 20);
    EXPECT_EQ(pv.Move(1, 2), 30);
    EXPECT_EQ(pv.RootMoveAt(2), 30);
    pv.StartPly(2);
    pv.Store(1, 21);  // a best move at ply 1 above a leaf ends the line there
    pv.Store(0, 11);
    EXPECT_THAT(rootLine(pv), testing::ElementsAre(11, 21));
    pv.Clear();
    EXPECT_EQ(pv.Length(0), 0);
    EXPECT_EQ(pv.RootMoveAt(0), 0);
}

}  // namespace
