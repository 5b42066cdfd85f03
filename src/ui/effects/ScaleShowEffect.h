#pragma once

#include "host/core/Vector2.h"
#include "ui/effects/BaseEffect.h"

// Pops the element from zero scale up to its resting scale; hides by shrinking it to zero.
// The resting scale is the element's own local scale when it joins the scene (Awake), unless
// set explicitly with SetToValue.
class ScaleShowEffect : public BaseEffect {
  public:
    host::Vector2 ToValue() const { return _toValue; }
    void SetToValue(host::Vector2 scale);

  protected:
    void Awake() override;
    host::Tween OnShowEffect() override;
    host::Tween OnHideEffect() override;

  private:
    host::Vector2 _toValue{1.0f, 1.0f};
    bool toValueSet_ = false;
};
