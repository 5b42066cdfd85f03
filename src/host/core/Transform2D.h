#pragma once

#include "host/core/Vector2.h"

namespace host {

// A 2D affine map p -> L p + t, with L = [a c; b d] and t = (tx, ty).
// Composes a node's translation, rotation (degrees, counter-clockwise) and scale.
struct Transform2D {
    float a = 1.0f;
    float b = 0.0f;
    float c = 0.0f;
    float d = 1.0f;
    float tx = 0.0f;
    float ty = 0.0f;

    // Scale first, then rotate, then translate.
    static Transform2D FromTRS(Vector2 translation, float degrees, Vector2 scale);

    constexpr Vector2 Apply(Vector2 p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }
    constexpr Vector2 ApplyToVector(Vector2 v) const {
        return {a * v.x + c * v.y, b * v.x + d * v.y};
    }

    // The map applying `inner` first, then this one.
    constexpr Transform2D operator*(const Transform2D& inner) const {
        return {a * inner.a + c * inner.b,        b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,        b * inner.c + d * inner.d,
                a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }

    // The inverse map; a degenerate map (zero scale) inverts to all zeros.
    Transform2D Inverse() const;
};

}  // namespace host
