#pragma once

#include <functional>

#include "host/core/Vector2.h"
#include "host/tween/TweenTrack.h"

namespace host {

// Moves a position from where it is when the tween begins to an end point in a row of equal
// arcs: the eased progress carries it along the straight line while each arc lifts it up to
// `height` (down for a negative height) and back.
class JumpTrack : public TweenTrack {
  public:
    JumpTrack(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end,
              float height, int jumps);

    void Begin() override { start_ = get_(); }
    void Apply(float progress, const EaseCurve& curve, int cycles) override;

    // The lift at eased progress `eased` (0..1 over all jumps): 0 on the ground between jumps,
    // `height` at the top of each arc.
    static float Lift(float eased, float height, int jumps);

  private:
    std::function<Vector2()> get_;
    std::function<void(Vector2)> set_;
    Vector2 end_;
    float height_;
    int jumps_;
    Vector2 start_;
};

}  // namespace host
