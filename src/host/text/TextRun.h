#pragma once

#include <optional>
#include <string>

#include "host/core/Color.h"

namespace host {

// A laid-out stretch of one line in one style, in the text node's local space (y up): the
// backend draws `text` with its left end at `x` and its baseline at `baseline`; the glyphs'
// top is `ascent` above the baseline. `color` is the markup colour, if any (Text::RunColor
// gives the colour to draw with).
struct TextRun {
    std::string text;
    float x = 0.0f;
    float baseline = 0.0f;
    float width = 0.0f;
    float size = 0.0f;
    float ascent = 0.0f;
    bool bold = false;
    std::optional<Color> color;
};

}  // namespace host
