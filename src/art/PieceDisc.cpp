/*
 * Builds a wooden disc from stacked translucent and solid fills, sized as fractions of the radius
 * so that it keeps its proportions at any size. DrawBody paints from the back forwards: shadow,
 * side, face, then rims. DrawRing is a separate step that goes on top of a finished body.
 */
#include "art/PieceDisc.h"

#include <numbers>

#include "art/ArtPalette.h"

namespace art {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

void DrawWood(Painter& painter, ArtPoint centre, float radius, uint32_t grainSeed) {
    const ArtPoint drop{0.0f, radius * 0.06f};
    painter.Fill(Shape::Circle(centre + drop, radius), Paint::Solid(ArtPalette::kShadow),
                 radius * 0.1f);
    // The side shows below the face, as the disc has a thickness.
    painter.Fill(Shape::Circle(centre + ArtPoint{0.0f, radius * 0.05f}, radius * 0.985f),
                 Paint::Solid(ArtPalette::kPieceSide));
    // The highlight sits up and to the left. The far edge of the face is about 1.39 radii from it,
    // slightly beyond the gradient's 1.3.
    const ArtPoint light = centre - ArtPoint{radius * 0.28f, radius * 0.34f};
    const Paint face =
        Paint::Radial(light, radius * 1.3f, ArtPalette::kPieceFaceLight, ArtPalette::kPieceFaceEdge)
            .WithGrain(WoodGrain(grainSeed, 0.09f, radius * 0.22f));
    // The face reaches 0.95 radius while the lowered side reaches 1.035 at the bottom, so a strip
    // of 0.085 shows there. At the top the side ends at 0.935 and stays hidden.
    painter.Fill(Shape::Circle(centre, radius * 0.95f), face);
}

void DrawRims(Painter& painter, ArtPoint centre, float radius) {
    // The band covers 0.905 to 0.955 radius, so it hides the face's edge at 0.95. The gloss ends
    // at 0.9025, just inside it.
    painter.Fill(Shape::Circle(centre, radius * 0.93f).Outline(radius * 0.05f),
                 Paint::Solid(ArtPalette::kPieceRim.WithAlpha(0.85f)));
    // A thin gloss along the upper left rim.
    painter.Fill(Shape::Arc(centre, radius * 0.885f, kPi * 1.05f, kPi * 1.6f, radius * 0.035f),
                 Paint::Solid(host::Color::White().WithAlpha(0.35f)));
}

}  // namespace

void PieceDisc::DrawBody(Painter& painter, ArtPoint centre, float radius, uint32_t grainSeed) {
    DrawWood(painter, centre, radius, grainSeed);
    DrawRims(painter, centre, radius);
}

void PieceDisc::DrawRing(Painter& painter, ArtPoint centre, float radius,
                         std::optional<host::Color> ink) {
    // A light lower lip, then the groove itself.
    const float width = radius * 0.05f;
    // The lip is the same band moved down and drawn first, so the groove leaves only a thin light
    // sliver of it visible.
    const ArtPoint lipCentre = centre + ArtPoint{0.0f, radius * 0.03f};
    painter.Fill(Shape::Circle(lipCentre, InnerRingRadius(radius)).Outline(width),
                 Paint::Solid(ArtPalette::kEngraveLight));
    const host::Color groove = ink ? ink->WithAlpha(0.9f) : ArtPalette::kPieceRim.WithAlpha(0.7f);
    painter.Fill(Shape::Circle(centre, InnerRingRadius(radius)).Outline(width),
                 Paint::Solid(groove));
}

}  // namespace art
