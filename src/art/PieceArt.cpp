/*
 * Adds the ring and the character to a wooden disc that DrawBlank must already have painted, since
 * the other methods leave the body out. All of them share one centre and radius, so their layers
 * line up. Draw tries a Chinese character, then a Latin letter, and ends with dots when neither
 * can be rendered.
 */
#include "art/PieceArt.h"

#include <numbers>

#include "art/ArtPalette.h"
#include "art/PieceDisc.h"
#include "art/PieceSprites.h"
#include "catalog/PieceStyleCatalog.h"

namespace art {
namespace {

constexpr ArtPoint kCentre{PieceArt::kSize / 2.0f, PieceArt::kSize / 2.0f - 1.0f};
constexpr float kRadius = 33.5f;

host::Color InkOf(int index) {
    return ArtPalette::PieceInk(catalog::PieceStyleCatalog::StyleAt(index));
}

// Without any font: one dot per step of the kind's number, round the centre.
void DrawPips(Painter& painter, int count, const host::Color& ink) {
    // The first dot is at the top; 4 dots sit at -90, 0, 90 and 180 degrees.
    for (int i = 0; i < count; ++i) {
        const float angle =
            2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(count) -
            std::numbers::pi_v<float> / 2.0f;
        painter.Fill(Shape::Circle(ArtPoint::Polar(kCentre, kRadius * 0.4f, angle), 3.2f),
                     Paint::Solid(ink));
    }
}

}  // namespace

void PieceArt::DrawBlank(Painter& painter) {
    PieceDisc::DrawBody(painter, kCentre, kRadius, 4242u);
}

void PieceArt::Draw(Painter& painter, FontLibrary& fonts, int index) {
    const host::Color ink = InkOf(index);
    PieceDisc::DrawRing(painter, kCentre, kRadius, ink);
    // Masks are in device pixels, so the em is scaled here: 33.5 * 1.2 = 40.2, or 80.4 at scale 2.
    const float em = kRadius * 1.2f * painter.Scale();
    auto mask = fonts.Render(FontRole::Han, PieceSprites::Character(index), em);
    if (!mask) mask = fonts.Render(FontRole::Latin, PieceSprites::Letter(index), em * 0.8f, true);
    if (!mask) {
        DrawPips(painter, static_cast<int>(PieceSprites::Kind(index)), ink);
        return;
    }
    // Engraved: a light lip just below, then the ink, slightly lighter at the top.
    painter.FillMask(*mask, kCentre + ArtPoint{0.0f, 0.9f},
                     Paint::Solid(ArtPalette::kEngraveLight));
    const Paint inkPaint = Paint::Linear(
        kCentre - ArtPoint{0.0f, kRadius * 0.6f}, kCentre + ArtPoint{0.0f, kRadius * 0.6f},
        ArtPalette::Shade(ink, 1.18f), ArtPalette::Shade(ink, 0.88f));
    // The ink goes last and hides the lip except along the lower edges of the strokes.
    painter.FillMask(*mask, kCentre, inkPaint);
}

void PieceArt::DrawFaceDown(Painter& painter) {
    PieceDisc::DrawRing(painter, kCentre, kRadius, std::nullopt);
}

}  // namespace art
