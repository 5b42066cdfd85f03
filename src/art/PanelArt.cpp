/*
 * Paints two looks of a rounded panel from the same box, kBody. Each draw method lays down the
 * blurred shadow first, then a body with a top-to-bottom gradient, an edge band and a thin inner
 * frame. Later fills go over earlier ones, so the order matters.
 */
#include "art/PanelArt.h"

#include "art/ArtPalette.h"

namespace art {
namespace {

// Spans (4, 3) to (92, 91) of the 96-pixel square. The larger gap below leaves room for the
// shadow. Corners end at most 5 + 22 = 27 pixels in, inside the 32-pixel slice inset.
constexpr ArtBox kBody{{4.0f, 3.0f}, {PanelArt::kSize - 4.0f, PanelArt::kSize - 5.0f}};

void DrawShadow(Painter& painter) {
    painter.Fill(Shape::Box(kBody.Grown(0.5f), PanelArt::kCornerRadius),
                 Paint::Solid(ArtPalette::kShadow), 5.0f);
}

}  // namespace

void PanelArt::DrawLight(Painter& painter) {
    DrawShadow(painter);
    painter.Fill(
        Shape::Box(kBody, kCornerRadius),
        Paint::Linear(kBody.min, {kBody.min.x, kBody.max.y}, host::Color::FromBytes(252, 243, 222),
                      host::Color::FromBytes(240, 222, 186)));
    painter.Fill(Shape::Box(kBody, kCornerRadius).Outline(3.0f),
                 Paint::Solid(host::Color::FromBytes(150, 100, 52)));
    // Shrinking the box and its radius by the same 7 pixels keeps both corner curves concentric.
    painter.Fill(Shape::Box(kBody.Grown(-7.0f), kCornerRadius - 7.0f).Outline(1.2f),
                 Paint::Solid(host::Color::FromBytes(150, 100, 52, 120)));
}

void PanelArt::DrawDark(Painter& painter) {
    DrawShadow(painter);
    painter.Fill(Shape::Box(kBody, kCornerRadius),
                 Paint::Linear(kBody.min, {kBody.min.x, kBody.max.y},
                               host::Color::FromBytes(46, 36, 28, 235),
                               host::Color::FromBytes(24, 18, 14, 235)));
    painter.Fill(Shape::Box(kBody, kCornerRadius).Outline(2.5f),
                 Paint::Solid(host::Color::FromBytes(214, 170, 92, 220)));
    painter.Fill(Shape::Box(kBody.Grown(-7.0f), kCornerRadius - 7.0f).Outline(1.0f),
                 Paint::Solid(host::Color::FromBytes(214, 170, 92, 90)));
}

}  // namespace art
