#pragma once

#include <vector>

#include "art/Painter.h"
#include "art/Shape.h"

namespace art {

// The settings switch icons in a light colour with a soft dark shadow, so they read on any
// button: a speaker with sound waves or a cross, a music note plain or struck through.
class IconArt {
  public:
    static constexpr float kSize = 64.0f;

    static void DrawSound(Painter& painter, bool on);
    static void DrawMusic(Painter& painter, bool on);

  private:
    // The shapes in `colour` over their shadow.
    static void DrawGlyph(Painter& painter, const std::vector<Shape>& shapes,
                          const host::Color& colour);
    // The red diagonal that marks a switch as off.
    static void DrawSlash(Painter& painter);
};

}  // namespace art
