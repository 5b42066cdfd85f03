#pragma once

#include "art/Painter.h"
#include "host/core/Color.h"

namespace art {

// A ribbon banner for titles: a shaded band with folded, notched tails behind both ends.
// Nine-slicing stretches only the middle of the band (the tails stay whole).
class BannerArt {
  public:
    static constexpr float kWidth = 480.0f;
    static constexpr float kHeight = 96.0f;
    static constexpr float kSliceInsetX = 96.0f;

    static void Draw(Painter& painter, const host::Color& colour);

  private:
    // One tail with its fold; `side` is -1 for the left end, +1 for the right.
    static void DrawTail(Painter& painter, const host::Color& colour, float side);
};

}  // namespace art
