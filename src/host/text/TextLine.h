#pragma once

#include <vector>

#include "host/text/TextRun.h"

namespace host {

// One laid-out line, in the text node's local space (y up): its left end `x`, the top of the
// line, its baseline, its width (trailing spaces not counted) and height (the tallest style on
// it), and its runs from left to right.
struct TextLine {
    float x = 0.0f;
    float top = 0.0f;
    float baseline = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    std::vector<TextRun> runs;
};

}  // namespace host
