#pragma once

#include <algorithm>
#include <cmath>

#include "host/core/Rect.h"
#include "host/text/TextAlignment.h"
#include "host/text/VerticalOverflow.h"

namespace host {

// Where and how TextLayout places lines: the rectangle (local space), the alignment, whether
// lines wrap at its width, the line spacing (a factor of each line's height) and what happens
// to lines below it.
//
// Best fit: with a minimum font scale below 1, every font size shrinks by the largest factor
// down to that floor at which the text lies within the rectangle without wrapping (no wider, no
// higher); when even the floor does not fit, the text is laid out at the floor and wraps or
// overflows as usual.
struct TextLayoutSettings {
    // The smallest floor best fit goes down to.
    static constexpr float kMinFitFloor = 0.1f;

    Rect area;
    TextAlignment alignment = TextAlignment::UpperLeft;
    bool wrap = true;
    float lineSpacing = 1.0f;
    VerticalOverflow overflow = VerticalOverflow::Overflow;
    float minFontScale = 1.0f;

    // The floor in kMinFitFloor..1 (1, no best fit, for not-a-number).
    float FitFloor() const {
        return std::isnan(minFontScale) ? 1.0f : std::clamp(minFontScale, kMinFitFloor, 1.0f);
    }

    bool operator==(const TextLayoutSettings&) const = default;
};

}  // namespace host
