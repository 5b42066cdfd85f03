#pragma once

#include "host/scene/PointerTarget.h"

// Grows the element while the pointer rests on it and shrinks it back to its normal size when
// the pointer leaves or the element is disabled. It takes pointer input on its node's rectangle.
class ButtonEffect : public host::PointerTarget {
  public:
    static constexpr float TIME = 0.3f;
    static constexpr float kHoverScale = 1.2f;

    void OnPointerEnter() override;
    void OnPointerExit() override;

  protected:
    void OnDisable() override;

  private:
    void ScaleTo(float scale);
};
