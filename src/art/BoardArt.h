#pragma once

#include "art/FontLibrary.h"
#include "art/Painter.h"

namespace art {

// The board picture: wood, the 9 x 10 grid with the river and its words, the palace diagonals
// and the position marks, laid out by BoardGeometry.
class BoardArt {
  public:
    static void Draw(Painter& painter, FontLibrary& fonts);

  private:
    static void DrawWood(Painter& painter);
    static void DrawGrid(Painter& painter);
    static void DrawPalaces(Painter& painter);
    static void DrawMarks(Painter& painter);
    // The corner ticks round one intersection; edge files get only their inner half.
    static void DrawMark(Painter& painter, int file, int rank);
    static void DrawRiverWords(Painter& painter, FontLibrary& fonts);
};

}  // namespace art
