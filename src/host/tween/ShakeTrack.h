#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "host/core/Vector2.h"
#include "host/tween/ShakeSettings.h"
#include "host/tween/TweenTrack.h"

namespace host {

// Shakes a Vector2 value (a position or a scale) around the value it has when the tween begins:
// strokes from offset to offset, each stroke eased with the tween's curve, ending at the start.
class ShakeTrack : public TweenTrack {
  public:
    ShakeTrack(std::function<Vector2()> get, std::function<void(Vector2)> set, float duration,
               const ShakeSettings& settings, uint32_t seed);

    void Begin() override { origin_ = get_(); }
    void Apply(float progress, const EaseCurve& curve, int cycles) override;

    // The stroke ends of a shake, as offsets from the start; the last one is zero. The same
    // settings and seed give the same offsets.
    static std::vector<Vector2> Offsets(float duration, const ShakeSettings& settings,
                                        uint32_t seed);

  private:
    std::function<Vector2()> get_;
    std::function<void(Vector2)> set_;
    std::vector<Vector2> offsets_;
    Vector2 origin_;
};

}  // namespace host
