#pragma once

#include <vector>

#include "host/text/TextLine.h"

namespace host {

// The laid-out lines of a text, top to bottom, with the block's width (its widest line) and
// height (from the first line's top to the last line's bottom), and the factor best fit scaled
// its font sizes by (1 when it did not shrink).
struct TextBlock {
    std::vector<TextLine> lines;
    float width = 0.0f;
    float height = 0.0f;
    float scale = 1.0f;
};

}  // namespace host
