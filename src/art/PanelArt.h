#pragma once

#include "art/Painter.h"

namespace art {

// Rounded panels for dialogs and boxes, made to be nine-sliced: a light parchment one with a
// brown border and a dark translucent one with a gold border.
class PanelArt {
  public:
    static constexpr float kSize = 96.0f;
    static constexpr float kCornerRadius = 22.0f;
    static constexpr float kSliceInset = 32.0f;

    static void DrawLight(Painter& painter);
    static void DrawDark(Painter& painter);
};

}  // namespace art
