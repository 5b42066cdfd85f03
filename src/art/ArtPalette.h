#pragma once

#include <algorithm>

#include "host/core/Color.h"

namespace host::art {

// The colours the pictures share.
struct ArtPalette {
    // `colour` with its red, green and blue multiplied by `factor` (at most 1 each).
    static constexpr Color Shade(const Color& colour, float factor) {
        return {std::min(colour.r * factor, 1.0f), std::min(colour.g * factor, 1.0f),
                std::min(colour.b * factor, 1.0f), colour.a};
    }

    static constexpr Color kShadow = Color::FromBytes(40, 22, 8, 110);
    // Piece wood: a light face shading to the edge, a darker side and rim.
    static constexpr Color kPieceFaceLight = Color::FromBytes(247, 224, 178);
    static constexpr Color kPieceFaceEdge = Color::FromBytes(222, 176, 112);
    static constexpr Color kPieceSide = Color::FromBytes(150, 96, 48);
    static constexpr Color kPieceRim = Color::FromBytes(118, 72, 34);
    static constexpr Color kEngraveLight = Color::FromBytes(255, 246, 222, 170);
    // Piece ink: Red, Black in colour set 0, Black in colour set 1.
    static constexpr Color kRedInk = Color::FromBytes(178, 32, 26);
    static constexpr Color kBlackInk = Color::FromBytes(34, 28, 24);
    static constexpr Color kGreenInk = Color::FromBytes(16, 104, 62);
    // Board wood and lines.
    static constexpr Color kBoardLight = Color::FromBytes(236, 200, 140);
    static constexpr Color kBoardDark = Color::FromBytes(214, 168, 104);
    static constexpr Color kBoardLine = Color::FromBytes(92, 56, 26);
    static constexpr Color kBoardText = Color::FromBytes(110, 66, 30, 215);
    // Markers.
    static constexpr Color kLastMove = Color::FromBytes(32, 120, 220);
    static constexpr Color kDestination = Color::FromBytes(40, 160, 72);
    static constexpr Color kSelection = Color::FromBytes(255, 210, 70);
    // Icons and light text on dark backgrounds.
    static constexpr Color kIcon = Color::FromBytes(255, 248, 232);
    static constexpr Color kOffSlash = Color::FromBytes(220, 52, 40);
};

}  // namespace host::art
