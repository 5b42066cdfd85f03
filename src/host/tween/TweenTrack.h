#pragma once

#include "host/tween/Ease.h"

namespace host {

// What a tween animates: one value of a target, or a path such as a shake or a jump. The tween
// owns its track and decides when it begins and which point of the timeline it shows.
class TweenTrack {
  public:
    virtual ~TweenTrack() = default;

    // Reads the start from the target; called once, when the tween starts after its delay.
    virtual void Begin() = 0;
    // Writes the value at `progress` (0..1 within a loop, already turned round on a backward yoyo
    // loop), eased with `curve`; `cycles` counts the loops an incremental tween has completed.
    virtual void Apply(float progress, const EaseCurve& curve, int cycles) = 0;
    // Whether the end is an offset from the start rather than a value; tracks without an end
    // ignore it.
    virtual void SetRelative(bool /*relative*/) {}
};

}  // namespace host
