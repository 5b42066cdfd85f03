#include <gtest/gtest.h>

#include <sstream>

#include "ArtTestSupport.h"
#include "art/ArtLibrary.h"
#include "art/ArtNames.h"
#include "art/BoardGeometry.h"

using art::ArtLibrary;
using art::ArtNames;
using art::BoardGeometry;
using hostsdltest::Luminance;

namespace {

// The board's luminance at a grid position (fractions between intersections allowed).
int LuminanceAt(const host::PixelImage& board, float scale, float file, float rank) {
    const float x = BoardGeometry::kOriginX + BoardGeometry::kCell * file;
    const float y = BoardGeometry::kOriginY + BoardGeometry::kCell * (9.0f - rank);
    return Luminance(board.At(static_cast<int>(x * scale), static_cast<int>(y * scale)));
}

constexpr int kDark = 120;
constexpr int kLight = 160;

}  // namespace

TEST(BoardArt, LinesLieOnTheExposedGeometryAtEveryScale) {
    static_assert(BoardGeometry::FromTopLeft(0, 9).x == BoardGeometry::kOriginX);
    static_assert(BoardGeometry::FromTopLeft(0, 9).y == BoardGeometry::kOriginY);
    static_assert(BoardGeometry::FromBottomLeft(8, 0).y == BoardGeometry::kOriginY);
    std::ostringstream diagnostics;
    ArtLibrary art({}, diagnostics);
    for (const float scale : {1.0f, 2.0f, 3.0f}) {
        SCOPED_TRACE(scale);
        const auto board = art.Get(ArtNames::kBoard, scale);
        for (int file = 0; file < 9; ++file) {
            for (int rank = 0; rank < 10; ++rank) {
                EXPECT_LT(LuminanceAt(*board, scale, file, rank), kDark) << file << "," << rank;
            }
        }
        // Cell middles are wood, away from the palaces and the river.
        for (const float rank : {0.5f, 3.5f, 6.5f, 8.5f}) {
            for (const float file : {0.5f, 1.5f, 6.5f, 7.5f}) {
                EXPECT_GT(LuminanceAt(*board, scale, file, rank), kLight) << file << "," << rank;
            }
        }
        // The river cuts the inner files but not the two edge files.
        EXPECT_GT(LuminanceAt(*board, scale, 4.0f, 4.5f), kLight);
        EXPECT_GT(LuminanceAt(*board, scale, 1.0f, 4.35f), kLight);
        EXPECT_LT(LuminanceAt(*board, scale, 0.0f, 4.5f), kDark);
        EXPECT_LT(LuminanceAt(*board, scale, 8.0f, 4.5f), kDark);
        // Palace diagonals cross the palace cells of both sides.
        for (const float rank : {0.5f, 1.5f, 7.5f, 8.5f}) {
            EXPECT_LT(LuminanceAt(*board, scale, 3.5f, rank), kDark) << rank;
            EXPECT_LT(LuminanceAt(*board, scale, 4.5f, rank), kDark) << rank;
        }
        // A corner tick beside a cannon point; edge pawn points only have their inner half.
        EXPECT_LT(LuminanceAt(*board, scale, 1.0f + 10.0f / 76.0f, 2.0f + 5.0f / 76.0f), kDark);
        EXPECT_LT(LuminanceAt(*board, scale, 0.0f + 10.0f / 76.0f, 3.0f + 5.0f / 76.0f), kDark);
        EXPECT_LT(LuminanceAt(*board, scale, 0.0f + 5.0f / 76.0f, 3.0f + 10.0f / 76.0f), kDark);
        EXPECT_GT(LuminanceAt(*board, scale, 0.0f - 5.0f / 76.0f, 3.0f + 10.0f / 76.0f), kLight);
    }
}
