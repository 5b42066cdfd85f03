#pragma once

#include "ui/effects/BaseEffect.h"

// Turns the element into its laid-out rotation from `offset` degrees short of it (clockwise);
// hides by turning it back there. The rest rotation is read at the first show. Both turns go
// through the whole offset, even beyond half a turn.
class RotateEffect : public BaseEffect {
  public:
    static constexpr float kDefaultOffset = 50.0f;

    float Offset() const { return _offset; }
    void SetOffset(float degrees) { _offset = degrees; }
    float RotateTo() const { return _rotateTo; }

  protected:
    void OnInitEffect() override;
    host::Tween OnShowEffect() override;
    host::Tween OnHideEffect() override;

  private:
    float _offset = kDefaultOffset;
    float _rotateTo = 0.0f;
};
