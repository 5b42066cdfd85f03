#pragma once

#include <string_view>

#include "host/text/TextMeasurer.h"

namespace host {

// Deterministic metrics for tests and headless runs: each code point advances half the font size,
// a wide (CJK) one the whole size, and bold text a quarter more; lines are 1.25 sizes high with
// the baseline one size below the top.
class FixedTextMeasurer : public TextMeasurer {
  public:
    static constexpr float kNarrowAdvance = 0.5f;
    static constexpr float kWideAdvance = 1.0f;
    static constexpr float kBoldFactor = 1.25f;
    static constexpr float kLineHeight = 1.25f;
    static constexpr float kAscent = 1.0f;

    float Advance(std::string_view utf8, float size, bool bold) const override;
    float LineHeight(float size) const override { return kLineHeight * size; }
    float Ascent(float size) const override { return kAscent * size; }
};

}  // namespace host
