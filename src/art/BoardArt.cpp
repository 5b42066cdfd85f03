/*
 * Paints the board in layers, each over the one before: wood first, then the frame and grid, the
 * palace diagonals, the position marks and the river words. Positions on the grid come from
 * BoardGeometry by file and rank, so the lines stay in step with anything else placed through it.
 * Only the words need fonts, and the board is complete without them if they cannot be rendered.
 */
#include "art/BoardArt.h"

#include <array>
#include <string_view>

#include "art/ArtPalette.h"
#include "art/BoardGeometry.h"

namespace art {
namespace {

using G = BoardGeometry;

constexpr float kLineWidth = 2.0f;
constexpr float kFrameGap = 8.0f;
constexpr float kFrameWidth = 4.0f;

Paint LinePaint() {
    return Paint::Solid(ArtPalette::kBoardLine);
}

void Line(Painter& painter, ArtPoint from, ArtPoint to, float width = kLineWidth) {
    painter.Fill(Shape::Line(from, to, width, Shape::Cap::Square), LinePaint());
}

}  // namespace

void BoardArt::Draw(Painter& painter, FontLibrary& fonts) {
    DrawWood(painter);
    DrawGrid(painter);
    DrawPalaces(painter);
    DrawMarks(painter);
    DrawRiverWords(painter, fonts);
}

void BoardArt::DrawWood(Painter& painter) {
    const ArtBox whole = ArtBox::FromSize(0.0f, 0.0f, G::kWidth, G::kHeight);
    const Paint wood = Paint::Radial(whole.Centre(), G::kHeight * 0.62f, ArtPalette::kBoardLight,
                                     ArtPalette::kBoardDark)
                           .WithGrain(WoodGrain(2024u, 0.09f, 11.0f));
    // The corner radius is 14 here and 11 for the bevel, whose box is 3 further in, so both curves
    // share the same centres.
    painter.Fill(Shape::Box(whole, 14.0f), wood);
    // A darker bevel along the edge gives the board some thickness.
    painter.Fill(Shape::Box(whole.Grown(-3.0f), 11.0f).Outline(6.0f),
                 Paint::Solid(ArtPalette::kBoardLine.WithAlpha(0.28f)), 3.0f);
}

void BoardArt::DrawGrid(Painter& painter) {
    // Ranks count upwards while y runs down, so the top-left corner is the highest rank. The
    // corners come to (56, 58) and (664, 742), and the gap of 8 puts the frame's box at (48, 50)
    // to (672, 750).
    const ArtPoint topLeft = G::FromTopLeft(0, G::kRanks - 1);
    const ArtPoint bottomRight = G::FromTopLeft(G::kFiles - 1, 0);
    const ArtBox frame{topLeft - ArtPoint{kFrameGap, kFrameGap},
                       bottomRight + ArtPoint{kFrameGap, kFrameGap}};
    painter.Fill(Shape::Box(frame).Outline(kFrameWidth), LinePaint());
    for (int rank = 0; rank < G::kRanks; ++rank) {
        Line(painter, G::FromTopLeft(0, rank), G::FromTopLeft(G::kFiles - 1, rank));
    }
    for (int file = 0; file < G::kFiles; ++file) {
        const bool edge = file == 0 || file == G::kFiles - 1;
        // The two outermost files cross the river, so each is a single unbroken line.
        if (edge) {
            Line(painter, G::FromTopLeft(file, 0), G::FromTopLeft(file, G::kRanks - 1));
            continue;
        }
        // Inner files stop at the river.
        Line(painter, G::FromTopLeft(file, 0), G::FromTopLeft(file, 4));
        Line(painter, G::FromTopLeft(file, 5), G::FromTopLeft(file, G::kRanks - 1));
    }
}

void BoardArt::DrawPalaces(Painter& painter) {
    // Each value is the lowest rank of a palace, which spans files 3 to 5 and three ranks: 0 to 2
    // and 7 to 9. The two lines join opposite corners and cross at file 4.
    for (const int low : {0, 7}) {
        const int high = low + 2;
        painter.Fill(Shape::Line(G::FromTopLeft(3, low), G::FromTopLeft(5, high), kLineWidth,
                                 Shape::Cap::Round),
                     LinePaint());
        painter.Fill(Shape::Line(G::FromTopLeft(5, low), G::FromTopLeft(3, high), kLineWidth,
                                 Shape::Cap::Round),
                     LinePaint());
    }
}

void BoardArt::DrawMarks(Painter& painter) {
    // The rank pairs mirror each other about the river (2 and 7, 3 and 6, each adding up to 9), so
    // both sides get the same marks: 4 from this loop and 10 from the next.
    for (const int rank : {2, 7}) {
        for (const int file : {1, 7})
            DrawMark(painter, file, rank);
    }
    for (const int rank : {3, 6}) {
        for (int file = 0; file < G::kFiles; file += 2)
            DrawMark(painter, file, rank);
    }
}

void BoardArt::DrawMark(Painter& painter, int file, int rank) {
    constexpr float kGap = 5.0f;
    constexpr float kArm = 13.0f;
    const ArtPoint centre = G::FromTopLeft(file, rank);
    for (const float dx : {-1.0f, 1.0f}) {
        // On file 0 the outer ticks would run from x = 51 to 38, across the frame at 48, so they
        // are left out; the last file mirrors this.
        if ((file == 0 && dx < 0.0f) || (file == G::kFiles - 1 && dx > 0.0f)) continue;
        for (const float dy : {-1.0f, 1.0f}) {
            // Ticks start 5 away from both lines of the intersection and end 18 away, leaving the
            // crossing itself clear.
            const ArtPoint corner = centre + ArtPoint{dx * kGap, dy * kGap};
            Line(painter, corner, corner + ArtPoint{dx * kArm, 0.0f});
            Line(painter, corner, corner + ArtPoint{0.0f, dy * kArm});
        }
    }
}

void BoardArt::DrawRiverWords(Painter& painter, FontLibrary& fonts) {
    constexpr std::array<std::string_view, 4> kWords = {"楚", "河", "漢", "界"};
    // Half files put each word midway between two file lines: 1.5 gives x = 56 + 76 * 1.5 = 170.
    // The gap between 2.5 and 5.5 parts the words into two pairs.
    constexpr std::array<float, 4> kFilePositions = {1.5f, 2.5f, 5.5f, 6.5f};
    // Midway between the ranks that bound the river: (438 + 362) / 2 = 400, half the board's
    // height.
    const float y = (G::FromTopLeft(0, 4).y + G::FromTopLeft(0, 5).y) / 2.0f;
    const Paint ink = Paint::Solid(ArtPalette::kBoardText);
    const Paint lip = Paint::Solid(ArtPalette::kEngraveLight.WithAlpha(0.45f));
    for (std::size_t i = 0; i < kWords.size(); ++i) {
        // The mask is made in device pixels, so the font size is multiplied by the scale here,
        // while the centre given to FillMask stays in logical pixels.
        auto mask = fonts.Render(FontRole::Han, kWords[i], 50.0f * painter.Scale());
        // A word that cannot be rendered is skipped on its own, and the rest are still tried.
        if (!mask) continue;
        const ArtPoint centre{G::kOriginX + G::kCell * kFilePositions[i], y};
        // The light copy goes first and 1.2 lower, so the ink covers all but a thin lower edge and
        // the word looks cut into the wood.
        painter.FillMask(*mask, centre + ArtPoint{0.0f, 1.2f}, lip);
        painter.FillMask(*mask, centre, ink);
    }
}

}  // namespace art
