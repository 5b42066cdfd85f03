// The engine's one-int move encoding read and written through Move.

#include <gtest/gtest.h>

#include "engine/ChineseChessAIAPI.h"
#include "engine/Move.h"

namespace {

using engine::Move;

using Api = ChineseChessAIAPI;

TEST(Move, FieldsReadBackAsWritten) {
    constexpr Move capture = Move::Of(Api::H2, Api::H9, Api::RED_CANNON, Api::BLACK_HIDE, 1);
    static_assert(capture.Source() == Api::H2 && capture.Target() == Api::H9);
    EXPECT_EQ(capture.Piece(), Api::RED_CANNON);
    EXPECT_EQ(capture.Captured(), Api::BLACK_HIDE) << "a Black face-down marker fits";
    EXPECT_TRUE(capture.IsCapture());
    EXPECT_EQ(capture.Code(),
              Api::H2 | Api::H9 << 8 | Api::RED_CANNON << 16 | Api::BLACK_HIDE << 20 | 1 << 25);

    const Move quiet = Move::Of(Api::B0, Api::C2, Api::RED_KNIGHT, 0, 0);
    EXPECT_FALSE(quiet.IsCapture());
    EXPECT_EQ(quiet.Captured(), 0);
    EXPECT_EQ(Move(quiet.Code()), quiet);
    EXPECT_EQ(Move().Code(), 0) << "no move";
}

}  // namespace
