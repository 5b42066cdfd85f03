#pragma once

#include "host/core/Rect.h"
#include "host/text/TextAlignment.h"
#include "host/text/VerticalOverflow.h"

namespace host {

// Where and how TextLayout places lines: the rectangle (local space), the alignment, whether
// lines wrap at its width, the line spacing (a factor of each line's height) and what happens
// to lines below it.
struct TextLayoutSettings {
    Rect area;
    TextAlignment alignment = TextAlignment::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1.0f;
    VerticalOverflow overflow = VerticalOverflow::Overflow;

    bool operator==(const TextLayoutSettings&) const = default;
};

}  // namespace host
