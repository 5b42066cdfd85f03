#pragma once

namespace host {

// Where the block of lines sits in a text's rectangle, vertically (upper, middle, lower) and
// each line horizontally (left, centre, right).
enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

}  // namespace host
