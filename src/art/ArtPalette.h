#pragma once

#include <algorithm>
#include <cstddef>

#include "catalog/PieceStyleCatalog.h"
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
    // The ink of piece style `style` of the table of piece styles (no check).
    static constexpr host::Color PieceInk(int style) {
        const auto& ink = catalog::PieceStyleCatalog::kEntries[static_cast<std::size_t>(style)].ink;
        return host::Color::FromBytes(ink.red, ink.green, ink.blue);
    }
    // The ink of the pieces drawn in red (style 0).
    static constexpr host::Color kRedInk =
        host::Color::FromBytes(catalog::PieceStyleCatalog::kEntries[0].ink.red,
                               catalog::PieceStyleCatalog::kEntries[0].ink.green,
                               catalog::PieceStyleCatalog::kEntries[0].ink.blue);
    // Board wood and lines.
    static constexpr host::Color kBoardLight = host::Color::FromBytes(236, 200, 140);
    static constexpr host::Color kBoardDark = host::Color::FromBytes(214, 168, 104);
    static constexpr host::Color kBoardLine = host::Color::FromBytes(92, 56, 26);
    static constexpr host::Color kBoardText = host::Color::FromBytes(110, 66, 30, 215);
    // Markers.
    static constexpr host::Color kLastMove = host::Color::FromBytes(32, 120, 220);
    static constexpr host::Color kDestination = host::Color::FromBytes(40, 160, 72);
    static constexpr host::Color kSelection = host::Color::FromBytes(255, 210, 70);
    static constexpr host::Color kCheck = host::Color::FromBytes(226, 40, 32);
    // Icons and light text on dark backgrounds.
    static constexpr host::Color kIcon = host::Color::FromBytes(255, 248, 232);
    static constexpr host::Color kOffSlash = host::Color::FromBytes(220, 52, 40);
};

}  // namespace art
