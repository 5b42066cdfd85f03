#pragma once

namespace host {

// Easing curves: how a tween's progress t (0 at the start, 1 at the end) maps to the fraction of
// the way from the start value to the end value. Every curve gives 0 at t = 0 and 1 at t = 1
// (Flash excepted, see below); the Back curves overshoot the range on the way.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutBack,
    // Linear strokes between the start and the end: the overshoot's whole part (at least 1) is
    // the number of strokes, so one stroke runs straight to the end, two go there and back, three
    // end at the end again. With the default overshoot it is one stroke.
    Flash,
};

// The curve a tween uses when none is set.
inline constexpr Ease kDefaultEase = Ease::OutQuad;
// How far the Back curves pull beyond the range (about 10 %); also the default Flash parameter.
inline constexpr float kDefaultOvershoot = 1.70158f;

// The eased fraction at progress `t`, which is clamped to 0..1 first. `overshoot` is the pull of
// the Back curves and the stroke count of Flash; the other curves ignore it.
float EaseValue(Ease ease, float t, float overshoot = kDefaultOvershoot);

// A curve with its parameter, as a tween holds it.
struct EaseCurve {
    Ease ease = kDefaultEase;
    float overshoot = kDefaultOvershoot;

    float operator()(float t) const { return EaseValue(ease, t, overshoot); }
};

}  // namespace host
