#pragma once

#include <algorithm>

#include "host/core/Color.h"

namespace art {

// The colours the pictures share.
struct ArtPalette {
    // `colour` with its red, green and blue multiplied by `factor` (at most 1 each).
    static constexpr host::Color Shade(const host::Color& colour, float factor) {
        return {std::min(colour.r * factor, 1.0f), std::min(colour.g * factor, 1.0f),
                std::min(colour.b * factor, 1.0f), colour.a};
    }

    static constexpr host::Color kShadow = host::Color::FromBytes(40, 22, 8, 110);
    // Piece wood: a light face shading to the edge, a darker side and rim.
    static constexpr host::Color kPieceFaceLight = host::Color::FromBytes(247, 224, 178);
    static constexpr host::Color kPieceFaceEdge = host::Color::FromBytes(222, 176, 112);
    static constexpr host::Color kPieceSide = host::Color::FromBytes(150, 96, 48);
    static constexpr host::Color kPieceRim = host::Color::FromBytes(118, 72, 34);
    static constexpr host::Color kEngraveLight = host::Color::FromBytes(255, 246, 222, 170);
    // Piece ink: Red, Black in colour set 0, Black in colour set 1.
    static constexpr host::Color kRedInk = host::Color::FromBytes(178, 32, 26);
    static constexpr host::Color kBlackInk = host::Color::FromBytes(34, 28, 24);
    static constexpr host::Color kGreenInk = host::Color::FromBytes(16, 104, 62);
    // Board wood and lines.
    static constexpr host::Color kBoardLight = host::Color::FromBytes(236, 200, 140);
    static constexpr host::Color kBoardDark = host::Color::FromBytes(214, 168, 104);
    static constexpr host::Color kBoardLine = host::Color::FromBytes(92, 56, 26);
    static constexpr host::Color kBoardText = host::Color::FromBytes(110, 66, 30, 215);
    // Markers.
    static constexpr host::Color kLastMove = host::Color::FromBytes(32, 120, 220);
    static constexpr host::Color kDestination = host::Color::FromBytes(40, 160, 72);
    static constexpr host::Color kSelection = host::Color::FromBytes(255, 210, 70);
    // Icons and light text on dark backgrounds.
    static constexpr host::Color kIcon = host::Color::FromBytes(255, 248, 232);
    static constexpr host::Color kOffSlash = host::Color::FromBytes(220, 52, 40);
};

}  // namespace art
