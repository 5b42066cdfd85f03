#pragma once

#include <cstdint>
#include <optional>

#include "host/core/Vector2.h"

namespace host {

// The shape of a shake: a path of strokes between random offsets around the start value, back
// to the start at the end.
struct ShakeSettings {
    // The largest offset on each axis.
    Vector2 strength{1.0f, 1.0f};
    // Strokes per second (at least two strokes in all).
    int vibrato = 10;
    // How far, in degrees (0..180), a stroke may turn away from heading straight back.
    float randomness = 90.0f;
    // Whether the strokes shrink steadily to nothing by the end.
    bool fadeOut = true;
    // Makes the path repeatable; when empty the tween system draws one.
    std::optional<uint32_t> seed{};
};

}  // namespace host
