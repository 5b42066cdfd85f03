// The engine's one-int move encoding read and written through Move.

#include <gtest/gtest.h>

#include "engine/ChineseChessAIAPI.h"
#include "engine/Move.h"

namespace {

using engine::Move;
using engine::Piece;
using engine::Square;

using Api = ChineseChessAIAPI;

// Builds a capture and a quiet move, reads their fields back and compares the packed int with one
// put together by hand, which pins the bit layout for code that uses the raw int.
TEST(Move, FieldsReadBackAsWritten) {
    constexpr Move capture = Move::Of(Square(Api::H2), Square(Api::H9), Piece(Api::RED_CANNON),
                                      Piece(Api::BLACK_HIDE), true);
    static_assert(capture.Source() == Square(Api::H2) && capture.Target() == Square(Api::H9));
    EXPECT_EQ(capture.MovingPiece(), Piece(Api::RED_CANNON));
    EXPECT_EQ(capture.CapturedPiece(), Piece(Api::BLACK_HIDE)) << "a Black face-down marker fits";
    EXPECT_TRUE(capture.IsCapture());
    // The source takes bits 0 to 7, the target 8 to 15, the moving piece 16 to 19, the captured
    // piece 20 to 24 and the capture flag bit 25.
    EXPECT_EQ(capture.Code(),
              Api::H2 | Api::H9 << 8 | Api::RED_CANNON << 16 | Api::BLACK_HIDE << 20 | 1 << 25);

    const Move quiet = Move::Quiet(Square(Api::B0), Square(Api::C2), Piece(Api::RED_KNIGHT));
    EXPECT_FALSE(quiet.IsCapture());
    EXPECT_TRUE(quiet.CapturedPiece().IsEmpty());
    EXPECT_EQ(quiet.Code(), Api::B0 | Api::C2 << 8 | Api::RED_KNIGHT << 16);
    EXPECT_EQ(Move(quiet.Code()), quiet);
    EXPECT_EQ(Move().Code(), 0) << "no move";
}

}  // namespace
