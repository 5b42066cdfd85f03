#pragma once

#include <concepts>

#include "host/core/Color.h"
#include "host/core/Vector2.h"

namespace host {

// The arithmetic tweens need on the value types they animate (float, Vector2, Color): a point
// between two values and sums of changes, for relative ends and incremental loops. Colours are
// treated as four independent channels.

// Exactly `from` at fraction 0 and exactly `to` at fraction 1.
constexpr float Interpolate(float from, float to, float fraction) {
    return from * (1.0f - fraction) + to * fraction;
}

constexpr Vector2 Interpolate(Vector2 from, Vector2 to, float fraction) {
    return {Interpolate(from.x, to.x, fraction), Interpolate(from.y, to.y, fraction)};
}

constexpr Color Interpolate(Color from, Color to, float fraction) {
    return {Interpolate(from.r, to.r, fraction), Interpolate(from.g, to.g, fraction),
            Interpolate(from.b, to.b, fraction), Interpolate(from.a, to.a, fraction)};
}

// `value` plus `times` the change from `from` to `to`.
constexpr float AddChange(float value, float from, float to, float times) {
    return value + (to - from) * times;
}

constexpr Vector2 AddChange(Vector2 value, Vector2 from, Vector2 to, float times) {
    return value + (to - from) * times;
}

constexpr Color AddChange(Color value, Color from, Color to, float times) {
    return {AddChange(value.r, from.r, to.r, times), AddChange(value.g, from.g, to.g, times),
            AddChange(value.b, from.b, to.b, times), AddChange(value.a, from.a, to.a, times)};
}

// `value` plus `offset`, as a relative end is reached.
constexpr float Sum(float value, float offset) {
    return value + offset;
}

constexpr Vector2 Sum(Vector2 value, Vector2 offset) {
    return value + offset;
}

constexpr Color Sum(Color value, Color offset) {
    return {value.r + offset.r, value.g + offset.g, value.b + offset.b, value.a + offset.a};
}

// The value types a property tween can animate.
template <class T>
concept Tweenable = requires(T value, float fraction) {
    { Interpolate(value, value, fraction) } -> std::same_as<T>;
    { AddChange(value, value, value, fraction) } -> std::same_as<T>;
    { Sum(value, value) } -> std::same_as<T>;
};

}  // namespace host
