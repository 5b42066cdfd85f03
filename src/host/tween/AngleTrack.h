#pragma once

#include <functional>

#include "host/tween/RotateMode.h"
#include "host/tween/ValueTrack.h"

namespace host {

// Animates an angle in degrees. In Shortest mode the start is read as the equivalent angle
// nearest the target, so the turn is at most 180 degrees and ends exactly on the target.
class AngleTrack : public ValueTrack<float> {
  public:
    AngleTrack(std::function<float()> get, std::function<void(float)> set, float angle,
               RotateMode mode);

    void Begin() override;
    // Relative switches to Relative mode; absolute leaves Relative mode for Shortest.
    void SetRelative(bool relative) override;

    // `degrees` brought into (-180, 180].
    static float Wrap(float degrees);

  private:
    RotateMode mode_;
};

}  // namespace host
