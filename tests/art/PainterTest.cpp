#include "art/Painter.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "art/Canvas.h"

using art::ArtBox;
using art::ArtPoint;
using art::Canvas;
using art::Paint;
using art::Painter;
using art::Shape;
using host::Color;

namespace {

// Sum of alpha over the picture, in fully covered pixels.
double CoveredArea(const host::PixelImage& image) {
    double sum = 0.0;
    for (const auto& p : image.Pixels())
        sum += p.a / 255.0;
    return sum;
}

host::PixelImage FillCircle(float scale) {
    Canvas canvas(static_cast<int>(40 * scale), static_cast<int>(40 * scale));
    Painter painter(canvas, scale);
    painter.Fill(Shape::Circle({20.0f, 20.0f}, 10.25f),
                 Paint::Solid(Color::FromBytes(200, 40, 20)));
    return canvas.TakeImage();
}

}  // namespace

TEST(Painter, FillsWithAntiAliasedEdgesAndScalesTheArea) {
    for (const float scale : {1.0f, 2.0f}) {
        const auto image = FillCircle(scale);
        const double expected = 3.14159265 * 10.25 * 10.25 * scale * scale;
        EXPECT_NEAR(CoveredArea(image), expected, expected * 0.01);
        const int c = static_cast<int>(20 * scale);
        EXPECT_EQ(image.At(c, c), (host::PixelImage::Pixel{200, 40, 20, 255}));
        EXPECT_EQ(image.At(1, 1).a, 0);
        // Straight alpha: a pixel on the edge is partly covered but keeps the full colour.
        const auto& edge = image.At(static_cast<int>(30.25f * scale), c);
        EXPECT_GT(edge.a, 40);
        EXPECT_LT(edge.a, 215);
        EXPECT_NEAR(edge.r, 200, 3);
    }
}

TEST(Painter, OutlinesLinesAndClipsCoverOnlyTheirBands) {
    Canvas canvas(100, 100);
    Painter painter(canvas, 1.0f);
    const Paint white = Paint::Solid(Color::White());
    painter.Fill(Shape::Box(ArtBox::FromSize(10.0f, 10.0f, 80.0f, 80.0f)).Outline(4.0f), white);
    painter.SetClip(Shape::Box(ArtBox::FromSize(0.0f, 0.0f, 50.0f, 100.0f)));
    painter.Fill(Shape::Line({20.0f, 50.0f}, {80.0f, 50.0f}, 2.0f), white);
    const auto image = canvas.TakeImage();
    EXPECT_EQ(image.At(10, 50).a, 255);  // on the frame
    EXPECT_EQ(image.At(13, 30).a, 0);    // just inside the frame's band
    EXPECT_EQ(image.At(30, 30).a, 0);    // the frame's hollow middle
    EXPECT_EQ(image.At(30, 49).a, 255);  // the line, inside the clip
    EXPECT_EQ(image.At(70, 49).a, 0);    // the line, clipped away
    EXPECT_EQ(image.At(30, 52).a, 0);    // beside the line
}

namespace {

// A fill large enough to be shared among threads: a soft-edged, grained radial gradient over
// most of a 640 x 640 canvas, clipped by a star.
host::PixelImage PaintLargeFill(int threads) {
    Canvas canvas(640, 640);
    Painter painter(canvas, 2.0f, threads);
    painter.SetClip(Shape::Star({160.0f, 160.0f}, 160.0f, 90.0f, 7));
    const Paint paint = Paint::Radial({150.0f, 170.0f}, 140.0f, Color::FromBytes(230, 190, 120),
                                      Color::FromBytes(90, 40, 10))
                            .WithGrain(art::WoodGrain(7u, 0.4f, 6.0f));
    painter.Fill(Shape::Circle({160.0f, 160.0f}, 150.0f), paint, 3.0f);
    return canvas.TakeImage();
}

}  // namespace

TEST(Painter, PaintsTheSamePixelsWithAnyThreadCount) {
    const host::PixelImage alone = PaintLargeFill(1);
    EXPECT_GT(CoveredArea(alone), 30000.0);
    for (const int threads : {Painter::kMachineThreads, 0, 2, 3, 12}) {
        const host::PixelImage image = PaintLargeFill(threads);
        EXPECT_TRUE(std::ranges::equal(image.Pixels(), alone.Pixels())) << threads << " threads";
    }
}
