#pragma once

#include "art/ArtPoint.h"

namespace art {

// Where the playing grid lies on the board picture, in logical pixels at scale 1. Picture
// coordinates run from the top-left corner with y down; Red sits at the bottom, so file 0 is
// the left edge seen by Red and rank 0 the bottom line.
struct BoardGeometry {
    static constexpr int kFiles = 9;
    static constexpr int kRanks = 10;
    static constexpr float kWidth = 720.0f;
    static constexpr float kHeight = 800.0f;
    static constexpr float kCell = 76.0f;
    // The top-left intersection (file 0, rank 9).
    static constexpr float kOriginX = (kWidth - kCell * (kFiles - 1)) / 2.0f;
    static constexpr float kOriginY = (kHeight - kCell * (kRanks - 1)) / 2.0f;
    // The logical size of a piece picture; pieces are centred on intersections.
    static constexpr float kPieceSize = 76.0f;

    // The intersection of `file` (0..8) and `rank` (0..9), measured from the top-left corner.
    static constexpr ArtPoint FromTopLeft(int file, int rank) {
        return {kOriginX + kCell * static_cast<float>(file),
                kOriginY + kCell * static_cast<float>(kRanks - 1 - rank)};
    }
    // The same point measured from the bottom-left corner with y up, as scene space counts.
    static constexpr ArtPoint FromBottomLeft(int file, int rank) {
        return {kOriginX + kCell * static_cast<float>(file), kHeight - FromTopLeft(file, rank).y};
    }
};

}  // namespace art
