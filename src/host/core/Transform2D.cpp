/*
 * Builds affine maps from translation, rotation and scale, and inverts them.
 */
#include "host/core/Transform2D.h"

#include <cmath>
#include <numbers>

namespace host {

Transform2D Transform2D::FromTRS(Vector2 translation, float degrees, Vector2 scale) {
    const double radians = degrees * std::numbers::pi / 180.0;
    const auto cosine = static_cast<float>(std::cos(radians));
    const auto sine = static_cast<float>(std::sin(radians));
    // 90 degrees with scale (2, 3) gives about a = 0, b = 2, c = -3, d = 0, so (1, 0) lands on (0,
    // 2) before the translation.
    return {cosine * scale.x, sine * scale.x, -sine * scale.y,
            cosine * scale.y, translation.x,  translation.y};
}

Transform2D Transform2D::Inverse() const {
    const float det = a * d - b * c;
    if (det == 0.0f) return {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    const Transform2D linear{d / det, -b / det, -c / det, a / det, 0.0f, 0.0f};
    // Solving q = L p + t for p gives inv(L) q - inv(L) t, hence the negated t below.
    const Vector2 t = linear.ApplyToVector({tx, ty});
    return {linear.a, linear.b, linear.c, linear.d, -t.x, -t.y};
}

}  // namespace host
