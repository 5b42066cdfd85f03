#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

#include "host/core/Color.h"

namespace host {

// How a stretch of text is drawn: font size (logical units), bold, and a colour of its own
// (from rich-text markup) or none for the text widget's colour.
struct TextStyle {
    static constexpr float kDefaultSize = 28.0f;
    static constexpr float kMinSize = 1.0f;
    static constexpr float kMaxSize = 1000.0f;

    // A font size in kMinSize..kMaxSize; not-a-number gives the default size.
    static float ClampSize(float size) {
        return std::isnan(size) ? kDefaultSize : std::clamp(size, kMinSize, kMaxSize);
    }

    float size = kDefaultSize;
    bool bold = false;
    std::optional<Color> color;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace host
