// The two killer moves of a ply.

#include <gtest/gtest.h>

#include "engine/KillerMoves.h"

namespace {

using engine::KillerMoves;

// Adds moves at two plies and checks that a new killer pushes the previous one to second place,
// and that Clear empties both.
TEST(KillerMoves, TheNewestIsFirstAndTheOneBeforeSecond) {
    KillerMoves killers;
    EXPECT_EQ(killers.First(3), 0);
    killers.Add(3, 100);
    killers.Add(3, 200);
    killers.Add(4, 300);
    EXPECT_EQ(killers.First(3), 200);
    EXPECT_EQ(killers.Second(3), 100);
    EXPECT_EQ(killers.First(4), 300);
    EXPECT_EQ(killers.Second(4), 0) << "plies keep their own killers";
    // The highest ply that may be asked for; an unused slot reads 0.
    EXPECT_EQ(killers.First(KillerMoves::MAX_PLY - 1), 0);
    killers.Clear();
    EXPECT_EQ(killers.First(3), 0);
    EXPECT_EQ(killers.Second(3), 0);
}

}  // namespace
