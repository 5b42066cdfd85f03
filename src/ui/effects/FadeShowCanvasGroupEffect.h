#pragma once

#include "host/core/Weak.h"
#include "host/widgets/CanvasGroup.h"
#include "ui/effects/BaseEffect.h"

// Fades a canvas group in from alpha 0 to its resting alpha; hides by fading it to half alpha.
// Unless set explicitly, the group is the element's own one and the resting alpha the group's
// alpha when the element joins the scene (or, for a group added later, at the first show).
class FadeShowCanvasGroupEffect : public BaseEffect {
  public:
    host::CanvasGroup* CanvasGroup() const { return _canvasGroup.Get(); }
    float BeginAlpha() const { return _beginAlpha; }
    // Fades `group` (null: none) up to `beginAlpha`.
    void SetCanvasGroup(host::CanvasGroup* group, float beginAlpha);

  protected:
    void Awake() override { TakeOwnGroup(); }
    void OnInitEffect() override { TakeOwnGroup(); }
    host::Tween OnShowEffect() override;
    host::Tween OnHideEffect() override;

  private:
    void TakeOwnGroup();
    host::CanvasGroup* Group() const;

    host::Weak<host::CanvasGroup> _canvasGroup;
    float _beginAlpha = 1.0f;
    bool setUp_ = false;
};
