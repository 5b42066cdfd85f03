/*
 * Builds the switch icons from simple shapes on a 64 unit square. DrawSound and DrawMusic choose
 * the shapes for the on or off state, and DrawGlyph paints them over a blurred shadow. Shapes are
 * listed as plain values, so a new icon only needs its own list.
 */
#include "art/IconArt.h"

#include <numbers>

#include "art/ArtPalette.h"

namespace art {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kStroke = 4.5f;

Shape Speaker() {
    return Shape::Polygon({{10.0f, 25.0f},
                           {20.0f, 25.0f},
                           {32.0f, 13.0f},
                           {32.0f, 51.0f},
                           {20.0f, 39.0f},
                           {10.0f, 39.0f}});
}

// The beam's ends match the outer sides of the stems: 25.5 - 2.25 = 23.25 on the left and 50.5 +
// 2.25 = 52.75 on the right. A change of kStroke or of a stem means moving the beam too.
std::vector<Shape> Note() {
    return {Shape::Circle({20.0f, 46.0f}, 7.0f), Shape::Circle({45.0f, 41.0f}, 7.0f),
            Shape::Line({25.5f, 46.0f}, {25.5f, 16.0f}, kStroke),
            Shape::Line({50.5f, 41.0f}, {50.5f, 11.0f}, kStroke),
            Shape::Polygon({{23.25f, 13.0f}, {52.75f, 7.0f}, {52.75f, 15.0f}, {23.25f, 21.0f}})};
}

}  // namespace

void IconArt::DrawGlyph(Painter& painter, const std::vector<Shape>& shapes,
                        const host::Color& colour) {
    // All shadows are painted before the first shape; in a single pass, the shadow of a later
    // shape would darken an earlier one.
    for (const Shape& shape : shapes) {
        painter.Fill(shape.Grown(1.0f), Paint::Solid(host::Color::FromBytes(30, 18, 8, 120)), 3.0f);
    }
    for (const Shape& shape : shapes)
        painter.Fill(shape, Paint::Solid(colour));
}

void IconArt::DrawSlash(Painter& painter) {
    const Shape slash = Shape::Line({12.0f, 54.0f}, {54.0f, 12.0f}, 5.0f, Shape::Cap::Round);
    // The grown copy in the icon colour leaves a 1.5 unit rim around the slash, which separates it
    // from the note beneath.
    painter.Fill(slash.Grown(1.5f), Paint::Solid(ArtPalette::kIcon));
    painter.Fill(slash, Paint::Solid(ArtPalette::kOffSlash));
}

void IconArt::DrawSound(Painter& painter, bool on) {
    std::vector<Shape> shapes = {Speaker()};
    if (on) {
        const ArtPoint centre{32.0f, 32.0f};
        shapes.push_back(Shape::Arc(centre, 10.0f, -kPi * 0.28f, kPi * 0.28f, kStroke));
        shapes.push_back(Shape::Arc(centre, 19.0f, -kPi * 0.3f, kPi * 0.3f, kStroke));
    } else {
        shapes.push_back(Shape::Line({40.0f, 24.0f}, {55.0f, 40.0f}, kStroke, Shape::Cap::Round));
        shapes.push_back(Shape::Line({55.0f, 24.0f}, {40.0f, 40.0f}, kStroke, Shape::Cap::Round));
    }
    DrawGlyph(painter, shapes, ArtPalette::kIcon);
}

void IconArt::DrawMusic(Painter& painter, bool on) {
    DrawGlyph(painter, Note(), on ? ArtPalette::kIcon : ArtPalette::kIcon.WithAlpha(0.6f));
    // Comes after the glyph so that the slash lies on top of the faded note.
    if (!on) DrawSlash(painter);
}

}  // namespace art
