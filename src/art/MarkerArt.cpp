/*
 * Paints the board markers as stacks of Painter fills in logical pixels, on a square of kCellSize
 * or kSelectionSize. Each marker is built from the bottom up, with a wide translucent layer with a
 * blurred edge first and the crisp shape over it. Nothing is kept between calls, so the methods
 * need no order among themselves.
 */
#include "art/MarkerArt.h"

#include <vector>

#include "art/ArtPalette.h"

namespace art {

void MarkerArt::DrawLastMove(Painter& painter) {
    constexpr float kInset = 3.5f;
    constexpr float kArm = 15.0f;
    constexpr float kFar = kCellSize - kInset;
    std::vector<Shape> strokes;
    for (const float x : {kInset, kFar}) {
        for (const float y : {kInset, kFar}) {
            // Each arm points towards the middle: a corner at 3.5 draws to 18.5, one at 72.5 back
            // to 57.5.
            const float dx = x < kCellSize / 2.0f ? kArm : -kArm;
            const float dy = y < kCellSize / 2.0f ? kArm : -kArm;
            strokes.push_back(Shape::Line({x, y}, {x + dx, y}, 3.5f, Shape::Cap::Round));
            strokes.push_back(Shape::Line({x, y}, {x, y + dy}, 3.5f, Shape::Cap::Round));
        }
    }
    // A pale halo keeps the brackets visible on dark pieces and dark wood alike.
    for (const Shape& stroke : strokes) {
        painter.Fill(stroke.Grown(1.5f), Paint::Solid(host::Color::White().WithAlpha(0.55f)), 2.0f);
    }
    // A second pass, since a halo painted after a stroke would pale the corner where two strokes
    // meet.
    for (const Shape& stroke : strokes)
        painter.Fill(stroke, Paint::Solid(ArtPalette::kLastMove));
}

void MarkerArt::DrawDestination(Painter& painter) {
    constexpr ArtPoint kCentre{kCellSize / 2.0f, kCellSize / 2.0f};
    const host::Color colour = ArtPalette::kDestination;
    painter.Fill(Shape::Circle(kCentre, 13.0f), Paint::Solid(colour.WithAlpha(0.35f)), 8.0f);
    // The gradient starts up and left of the dot's centre, which reads as a highlight.
    painter.Fill(
        Shape::Circle(kCentre, 8.5f),
        Paint::Radial(kCentre - ArtPoint{2.5f, 2.5f}, 10.0f,
                      ArtPalette::Shade(colour, 1.45f).WithAlpha(0.95f), colour.WithAlpha(0.85f)));
}

void MarkerArt::DrawSelection(Painter& painter) {
    constexpr ArtPoint kCentre{kSelectionSize / 2.0f, kSelectionSize / 2.0f - 1.0f};
    constexpr float kRadius = 36.0f;
    const host::Color glow = ArtPalette::kSelection;
    const Shape ring = Shape::Circle(kCentre, kRadius);
    painter.Fill(ring.Outline(9.0f), Paint::Solid(glow.WithAlpha(0.55f)), 9.0f);
    painter.Fill(ring.Outline(3.0f), Paint::Solid(glow));
    painter.Fill(Shape::Circle(kCentre, kRadius - 0.5f).Outline(1.0f),
                 Paint::Solid(host::Color::White().WithAlpha(0.7f)));
}

void MarkerArt::DrawCheck(Painter& painter) {
    constexpr ArtPoint kCentre{kSelectionSize / 2.0f, kSelectionSize / 2.0f - 1.0f};
    // The sharp ring spans radius 38 to 42, outside the selection's 34.5 to 37.5, so the two do
    // not overlap on the same centre.
    constexpr float kRadius = 40.0f;
    const host::Color alarm = ArtPalette::kCheck;
    const Shape ring = Shape::Circle(kCentre, kRadius);
    painter.Fill(ring.Outline(10.0f), Paint::Solid(alarm.WithAlpha(0.45f)), 8.0f);
    painter.Fill(ring.Outline(4.0f), Paint::Solid(alarm));
}

}  // namespace art
