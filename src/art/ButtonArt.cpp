/*
 * Paints one button picture as a stack of fills from back to front, each blended over the ones
 * before it, so the order of the calls decides what stays visible.
 */
#include "art/ButtonArt.h"

#include "art/ArtPalette.h"

namespace art {

void ButtonArt::Draw(Painter& painter, const host::Color& colour) {
    const ArtBox face{{4.0f, 3.0f}, {kWidth - 4.0f, kHeight - 9.0f}};
    // Same size as the face but 4 units lower: the face ends at y 71 and this box at y 75, so a 4
    // unit strip shows below it.
    const ArtBox edge{{4.0f, 7.0f}, {kWidth - 4.0f, kHeight - 5.0f}};
    painter.Fill(Shape::Box(edge.Grown(0.5f), kCornerRadius), Paint::Solid(ArtPalette::kShadow),
                 5.0f);
    painter.Fill(Shape::Box(edge, kCornerRadius), Paint::Solid(ArtPalette::Shade(colour, 0.58f)));
    painter.Fill(Shape::Box(face, kCornerRadius),
                 Paint::Linear(face.min, {face.min.x, face.max.y}, ArtPalette::Shade(colour, 1.18f),
                               ArtPalette::Shade(colour, 0.9f)));
    // The gloss: a lighter band fading down over the upper half.
    const ArtBox gloss{{face.min.x + 6.0f, face.min.y + 3.0f},
                       {face.max.x - 6.0f, face.Centre().y}};
    // The corner radius shrinks by the same 6 units as the side inset, from 22 to 16.
    painter.Fill(
        Shape::Box(gloss, kCornerRadius - 6.0f),
        Paint::Linear(gloss.min, {gloss.min.x, gloss.max.y}, host::Color::White().WithAlpha(0.34f),
                      host::Color::White().WithAlpha(0.04f)));
    painter.Fill(Shape::Box(face, kCornerRadius).Outline(2.0f),
                 Paint::Solid(ArtPalette::Shade(colour, 0.55f).WithAlpha(0.9f)));
}

}  // namespace art
