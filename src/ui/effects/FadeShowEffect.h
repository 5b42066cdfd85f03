#pragma once

#include "host/core/Weak.h"
#include "host/widgets/Graphic.h"
#include "ui/effects/BaseEffect.h"

// Fades a graphic (image or text) in from alpha 0 to its resting alpha; hides by fading it out.
// Unless set explicitly, the graphic is the element's own one and the resting alpha its alpha
// when the element joins the scene (or, for a graphic added later, at the first show).
class FadeShowEffect : public BaseEffect {
  public:
    host::Graphic* Image() const { return _image.Get(); }
    float ToAlpha() const { return _toAlpha; }
    // Fades `graphic` (null: none) up to `toAlpha`.
    void SetImage(host::Graphic* graphic, float toAlpha);

  protected:
    void Awake() override { TakeOwnGraphic(); }
    void OnInitEffect() override { TakeOwnGraphic(); }
    host::Tween OnShowEffect() override;
    host::Tween OnHideEffect() override;

  private:
    void TakeOwnGraphic();
    host::Graphic* Target() const;

    host::Weak<host::Graphic> _image;
    float _toAlpha = 1.0f;
    bool setUp_ = false;
};
