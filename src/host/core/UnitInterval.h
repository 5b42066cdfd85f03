#pragma once

#include <algorithm>
#include <cmath>

namespace host {

// Values that must lie in 0..1 (alphas, fill amounts, normalised positions): out-of-range
// values are clamped and not-a-number counts as 0.
struct UnitInterval {
    static float Clamp(float value) {
        return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
    }
};

}  // namespace host
