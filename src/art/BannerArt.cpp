/*
 * Paints a banner from back to front: both tails with their shadows and folds, then the band's
 * shadow, the band over the tails' inner ends, and last the gold threads. Each tail is described
 * by distances from its own end of the banner, which Out mirrors, so one routine serves both
 * sides.
 */
#include "art/BannerArt.h"

#include "art/ArtPalette.h"

namespace art {
namespace {

constexpr float kBandInset = 56.0f;
// Band and tail are both 60 tall, with the tail 16 lower, so it shows below the band.
constexpr float kBandTop = 12.0f;
constexpr float kBandBottom = 72.0f;
constexpr float kTailTop = 28.0f;
constexpr float kTailBottom = 88.0f;

// x measured from the banner's centre towards `side`.
float Out(float side, float distanceFromEnd) {
    // At distance 56, side -1 gives 240 - 184 = 56 and side 1 gives 240 + 184 = 424, which is 56
    // short of the 480 width.
    return BannerArt::kWidth / 2.0f + side * (BannerArt::kWidth / 2.0f - distanceFromEnd);
}

}  // namespace

void BannerArt::DrawTail(Painter& painter, const host::Color& colour, float side) {
    // The tail reaches 26 under the band, to 82 from the end. That is inside the 96 slice inset,
    // so stretching leaves it whole.
    const float inner = Out(side, kBandInset + 26.0f);
    const float end = Out(side, 6.0f);
    const float notch = Out(side, 28.0f);
    const Shape tail = Shape::Polygon({{inner, kTailTop},
                                       {end, kTailTop},
                                       {notch, (kTailTop + kTailBottom) / 2.0f},
                                       {end, kTailBottom},
                                       {inner, kTailBottom}});
    painter.Fill(tail.Grown(1.0f), Paint::Solid(ArtPalette::kShadow), 6.0f);
    painter.Fill(
        tail, Paint::Linear({0.0f, kTailTop}, {0.0f, kTailBottom}, ArtPalette::Shade(colour, 0.92f),
                            ArtPalette::Shade(colour, 0.7f)));
    // The fold where the band turns back into the tail.
    const float bandEnd = Out(side, kBandInset);
    // A triangle hanging from the band's lower edge, on the left (56, 72), (82, 72), (82, 88), so
    // the band drawn later does not cover it.
    const Shape fold =
        Shape::Polygon({{bandEnd, kBandBottom}, {inner, kBandBottom}, {inner, kTailBottom}});
    painter.Fill(fold, Paint::Solid(ArtPalette::Shade(colour, 0.45f)));
}

void BannerArt::Draw(Painter& painter, const host::Color& colour) {
    DrawTail(painter, colour, -1.0f);
    DrawTail(painter, colour, 1.0f);
    const ArtBox band{{kBandInset, kBandTop}, {kWidth - kBandInset, kBandBottom}};
    painter.Fill(Shape::Box(band.Grown(0.5f)), Paint::Solid(ArtPalette::kShadow), 6.0f);
    painter.Fill(Shape::Box(band, 3.0f),
                 Paint::Linear(band.min, {band.min.x, band.max.y}, ArtPalette::Shade(colour, 1.2f),
                               ArtPalette::Shade(colour, 0.88f)));
    // Two thin gold threads along the band's edges.
    const Paint thread = Paint::Solid(host::Color::FromBytes(255, 222, 140, 200));
    for (const float y : {band.min.y + 6.0f, band.max.y - 6.0f}) {
        painter.Fill(Shape::Line({band.min.x + 4.0f, y}, {band.max.x - 4.0f, y}, 1.6f), thread);
    }
}

}  // namespace art
