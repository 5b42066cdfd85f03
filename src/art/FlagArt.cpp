/*
 * Paints a flag in logical units, with the painter's scale taking it to device pixels. Draw picks
 * a routine by pattern, and each routine runs in the same order: Begin sets a rounded clip, the
 * field and figures are filled inside it, and Finish lifts the clip and adds the sheen and edge.
 */
#include "art/FlagArt.h"

#include <array>
#include <cmath>

namespace art {
namespace {

constexpr ArtBox kFlag{{0.0f, 0.0f}, {FlagArt::kWidth, FlagArt::kHeight}};
constexpr float kCorner = 6.0f;
constexpr host::Color kYellow = host::Color::FromBytes(255, 222, 0);

// Fills the full square-cornered box; the clip set by Begin rounds it.
void Field(Painter& painter, const host::Color& colour) {
    painter.Fill(Shape::Box(kFlag), Paint::Solid(colour));
}

}  // namespace

void FlagArt::Begin(Painter& painter) {
    painter.SetClip(Shape::Box(kFlag.Grown(-0.5f), kCorner));
}

void FlagArt::Finish(Painter& painter) {
    // The clip goes first so that it does not cut the edge line; the shapes below round their own
    // corners.
    painter.SetClip(std::nullopt);
    // A light sheen at the top and a thin dark edge.
    painter.Fill(
        Shape::Box(kFlag.Grown(-0.5f), kCorner),
        Paint::Linear(kFlag.min, {0.0f, kFlag.max.y}, host::Color::White().WithAlpha(0.14f),
                      host::Color::Black().WithAlpha(0.08f)));
    // The box lies 0.5 further in than the sheen's, so the radius drops by 0.5 too. Both corners
    // then share a centre: 0.5 + 6 and 1 + 5.5 are both 6.5 from the sides.
    painter.Fill(Shape::Box(kFlag.Grown(-1.0f), kCorner - 0.5f).Outline(1.2f),
                 Paint::Solid(host::Color::FromBytes(20, 20, 30, 110)));
}

void FlagArt::Draw(Painter& painter, FontLibrary& fonts, catalog::FlagPattern pattern) {
    // There is no default: a new pattern needs its own case here, or its picture stays blank.
    switch (pattern) {
        case catalog::FlagPattern::UnionCrosses:
            return DrawEnglish(painter);
        case catalog::FlagPattern::YellowStar:
            return DrawVietnamese(painter);
        case catalog::FlagPattern::ChineseStarsSimplified:
            return DrawChinese(painter, fonts, "简", "S");
        case catalog::FlagPattern::ChineseStarsTraditional:
            return DrawChinese(painter, fonts, "繁", "T");
    }
}

void FlagArt::DrawEnglish(Painter& painter) {
    Begin(painter);
    Field(painter, host::Color::FromBytes(1, 33, 105));
    const host::Color white = host::Color::White();
    const host::Color red = host::Color::FromBytes(200, 16, 46);
    const ArtPoint tl = kFlag.min;
    const ArtPoint br = kFlag.max;
    const ArtPoint tr{br.x, tl.y};
    const ArtPoint bl{tl.x, br.y};
    // Stroke widths count in thirtieths of the height. Red 2 over white 6, and red 6 over white
    // 10, both leave a white border of 2 on each side.
    const float unit = kHeight / 30.0f;
    // The diagonals, white under red, then the upright cross, white under red.
    for (const auto& [width, colour] :
         std::array{std::pair{6.0f * unit, white}, std::pair{2.0f * unit, red}}) {
        // Square caps carry the stroke past its end points so that the corners are filled; the
        // clip trims the rest.
        painter.Fill(Shape::Line(tl, br, width, Shape::Cap::Square), Paint::Solid(colour));
        painter.Fill(Shape::Line(tr, bl, width, Shape::Cap::Square), Paint::Solid(colour));
    }
    const ArtPoint centre = kFlag.Centre();
    for (const auto& [width, colour] :
         std::array{std::pair{10.0f * unit, white}, std::pair{6.0f * unit, red}}) {
        // Both bars of one colour are laid before the next colour, so no white edge crosses the
        // red where they meet.
        painter.Fill(Shape::Line({tl.x, centre.y}, {br.x, centre.y}, width), Paint::Solid(colour));
        painter.Fill(Shape::Line({centre.x, tl.y}, {centre.x, br.y}, width), Paint::Solid(colour));
    }
    Finish(painter);
}

void FlagArt::DrawVietnamese(Painter& painter) {
    Begin(painter);
    Field(painter, host::Color::FromBytes(218, 37, 29));
    painter.Fill(Shape::Star(kFlag.Centre(), kHeight * 0.3f, kHeight * 0.3f * 0.382f),
                 Paint::Solid(kYellow));
    Finish(painter);
}

void FlagArt::DrawChinese(Painter& painter, FontLibrary& fonts, std::string_view mark,
                          std::string_view letter) {
    Begin(painter);
    Field(painter, host::Color::FromBytes(222, 41, 16));
    // On a 30 x 20 grid: the large star at (5, 5), four small ones facing it.
    const float unit = kWidth / 30.0f;
    // The unit comes from the width and serves both axes, which keeps the grid cells square.
    const ArtPoint big{5.0f * unit, 5.0f * unit};
    painter.Fill(Shape::Star(big, 3.0f * unit, 3.0f * unit * 0.382f), Paint::Solid(kYellow));
    constexpr std::array<ArtPoint, 4> kSmall = {ArtPoint{10.0f, 2.0f}, ArtPoint{12.0f, 4.0f},
                                                ArtPoint{12.0f, 7.0f}, ArtPoint{10.0f, 9.0f}};
    for (const ArtPoint& grid : kSmall) {
        const ArtPoint centre = grid * unit;
        const ArtPoint toBig = big - centre;
        // The angle turns clockwise because y runs down. For the star at (10, 2) the direction is
        // (-5, 3) units, about 149 degrees: left and down, towards the large star.
        const float angle = std::atan2(toBig.y, toBig.x);
        painter.Fill(Shape::Star(centre, unit * 1.1f, unit * 1.1f * 0.382f, 5, angle),
                     Paint::Solid(kYellow));
    }
    // Text is rendered in device pixels, so the size is multiplied by the scale: 24 at scale 1.5
    // asks for 36. If the Han font yields nothing, the Latin letter stands in, and without either
    // the flag has no mark.
    auto text = fonts.Render(FontRole::Han, mark, 24.0f * painter.Scale());
    if (!text) text = fonts.Render(FontRole::Latin, letter, 20.0f * painter.Scale());
    if (text) {
        const ArtPoint place{kWidth - 17.0f, kHeight - 17.0f};
        // The dark copy, one unit lower, must be drawn first to lie under the yellow mark as its
        // shadow.
        painter.FillMask(*text, place + ArtPoint{0.0f, 1.0f},
                         Paint::Solid(host::Color::FromBytes(110, 10, 0, 150)));
        painter.FillMask(*text, place, Paint::Solid(kYellow));
    }
    Finish(painter);
}

}  // namespace art
