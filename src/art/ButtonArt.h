#pragma once

#include "art/Painter.h"
#include "host/core/Color.h"

namespace art {

// A rounded button in one colour: a soft shadow, a darker lower edge for depth, a vertical
// shade and a gloss on the upper half. Nine-slicing keeps the corners at any size.
class ButtonArt {
  public:
    static constexpr float kWidth = 240.0f;
    static constexpr float kHeight = 80.0f;
    static constexpr float kCornerRadius = 22.0f;
    // The border that nine-slicing must keep whole.
    static constexpr float kSliceInset = 30.0f;

    static void Draw(Painter& painter, const host::Color& colour);
};

}  // namespace art
