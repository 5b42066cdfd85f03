/*
 * Paints the logo from the disc outwards to the text: PieceDisc supplies the body and ring, then
 * the characters are filled as masks with a highlight beneath them.
 */
#include "art/LogoArt.h"

#include "art/ArtPalette.h"
#include "art/PieceDisc.h"

namespace art {

void LogoArt::Draw(Painter& painter, FontLibrary& fonts) {
    // The disc sits 4 units above the middle, spanning y 8 to 240 and leaving more room below.
    constexpr ArtPoint kCentre{kSize / 2.0f, kSize / 2.0f - 4.0f};
    constexpr float kRadius = 116.0f;
    PieceDisc::DrawBody(painter, kCentre, kRadius, 77u);
    PieceDisc::DrawRing(painter, kCentre, kRadius, ArtPalette::kRedInk);
    // A second, finer ring inside the engraved one.
    painter.Fill(Shape::Circle(kCentre, PieceDisc::InnerRingRadius(kRadius) - 8.0f).Outline(1.5f),
                 Paint::Solid(ArtPalette::kRedInk.WithAlpha(0.75f)));
    auto mask = fonts.Render(FontRole::Han, "象棋", 78.0f * painter.Scale());
    if (!mask) mask = fonts.Render(FontRole::Latin, "XQ", 80.0f * painter.Scale());
    // With no usable font the logo is still complete as a blank disc.
    if (!mask) return;
    // Painted first and 1.6 units lower, so only a light lower rim shows.
    painter.FillMask(*mask, kCentre + ArtPoint{0.0f, 1.6f},
                     Paint::Solid(ArtPalette::kEngraveLight));
    painter.FillMask(*mask, kCentre,
                     Paint::Linear(kCentre - ArtPoint{0.0f, 40.0f}, kCentre + ArtPoint{0.0f, 40.0f},
                                   ArtPalette::Shade(ArtPalette::kRedInk, 1.2f),
                                   ArtPalette::Shade(ArtPalette::kRedInk, 0.85f)));
}

}  // namespace art
