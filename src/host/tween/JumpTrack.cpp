/*
 * Moves a point along a straight line and adds a vertical lift on top. Both follow the same eased
 * progress, so the curve also sets the pace of the arcs.
 */
#include "host/tween/JumpTrack.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "host/tween/TweenInterpolation.h"

namespace host {

JumpTrack::JumpTrack(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end,
                     float height, int jumps)
    : get_(std::move(get)),
      set_(std::move(set)),
      end_(end),
      height_(height),
      jumps_(std::max(jumps, 1)) {}

void JumpTrack::Apply(float progress, const EaseCurve& curve, int cycles) {
    const float eased = curve(progress);
    const Vector2 along = Interpolate(start_, end_, eased);
    const Vector2 moved = AddChange(along, start_, end_, static_cast<float>(cycles));
    set_(moved + Vector2{0.0f, Lift(eased, height_, jumps_)});
}

float JumpTrack::Lift(float eased, float height, int jumps) {
    // A parabola per jump: 4 f (1 - f) is 0 at both feet and 1 at the top.
    const float phase = std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(jumps);
    // With two jumps, eased 0.25 gives phase 0.5 and the full height; eased 1 gives phase 2, whose
    // fraction is 0, so the last jump lands.
    const float within = phase - std::floor(phase);
    return height * 4.0f * within * (1.0f - within);
}

}  // namespace host
