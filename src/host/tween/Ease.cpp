#include "host/tween/Ease.h"

#include <algorithm>

#include <tweeny/easing.h>

namespace host {

namespace {

using tweeny::easing;

// Tweeny's curves map a position to a value between a start and an end; 0..1 gives the fraction.
template <class Curve>
float Fraction(float t) {
    return Curve::template run<float>(t, 0.0f, 1.0f);
}

// Back curves with an adjustable pull (tweeny's are fixed at the default one).
float InBack(float t, float s) {
    return t * t * ((s + 1.0f) * t - s);
}

float OutBack(float t, float s) {
    const float u = t - 1.0f;
    return u * u * ((s + 1.0f) * u + s) + 1.0f;
}

float InOutBack(float t, float s) {
    const float k = s * 1.525f;
    if (t < 0.5f) {
        const float u = 2.0f * t;
        return 0.5f * u * u * ((k + 1.0f) * u - k);
    }
    const float u = 2.0f * t - 2.0f;
    return 0.5f * (u * u * ((k + 1.0f) * u + k) + 2.0f);
}

// Equal linear strokes, alternately towards the end and back to the start.
float Flash(float t, float overshoot) {
    const int strokes = std::max(1, static_cast<int>(overshoot));
    if (t >= 1.0f) return strokes % 2 == 1 ? 1.0f : 0.0f;
    const float position = t * static_cast<float>(strokes);
    const int stroke = static_cast<int>(position);
    const float within = position - static_cast<float>(stroke);
    return stroke % 2 == 0 ? within : 1.0f - within;
}

}  // namespace

float EaseValue(Ease ease, float t, float overshoot) {
    // Exact ends, so a finished tween sits exactly on its end value.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return ease == Ease::Flash ? Flash(1.0f, overshoot) : 1.0f;
    switch (ease) {
        case Ease::Linear:
            return Fraction<easing::linearEasing>(t);
        case Ease::InSine:
            return Fraction<easing::sinusoidalInEasing>(t);
        case Ease::OutSine:
            return Fraction<easing::sinusoidalOutEasing>(t);
        case Ease::InOutSine:
            return Fraction<easing::sinusoidalInOutEasing>(t);
        case Ease::InQuad:
            return Fraction<easing::quadraticInEasing>(t);
        case Ease::OutQuad:
            return Fraction<easing::quadraticOutEasing>(t);
        case Ease::InOutQuad:
            return Fraction<easing::quadraticInOutEasing>(t);
        case Ease::InCubic:
            return Fraction<easing::cubicInEasing>(t);
        case Ease::OutCubic:
            return Fraction<easing::cubicOutEasing>(t);
        case Ease::InOutCubic:
            return Fraction<easing::cubicInOutEasing>(t);
        case Ease::InBack:
            return InBack(t, overshoot);
        case Ease::OutBack:
            return OutBack(t, overshoot);
        case Ease::InOutBack:
            return InOutBack(t, overshoot);
        case Ease::Flash:
            return Flash(t, overshoot);
    }
    return t;
}

}  // namespace host
