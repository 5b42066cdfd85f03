#pragma once

#include <string_view>

namespace host {

// Font metrics for text layout, in logical units at a font size given in logical units (the
// backend measures with its fonts at that size times the screen scale and divides back).
class TextMeasurer {
  public:
    virtual ~TextMeasurer() = default;
    // The advance width of a run of valid UTF-8 without line breaks.
    virtual float Advance(std::string_view utf8, float size, bool bold) const = 0;
    // The distance between the baselines of two single-spaced lines.
    virtual float LineHeight(float size) const = 0;
    // The distance from the top of a line to its baseline.
    virtual float Ascent(float size) const = 0;
};

}  // namespace host
