#pragma once

#include "host/core/Color.h"
#include "host/core/Vector2.h"
#include "host/scene/PointerTarget.h"

namespace host {

// Base of the drawn widgets (Image, Text): the colour to draw with, a tint that selectables
// (Button, Toggle, DropDown) set for their states, and whether the graphic catches taps.
//
// Drawing: the backend draws every active and enabled graphic in hierarchy order with
// DrawColor(): colour times tint, channel by channel, and an alpha further multiplied by the
// alpha of every canvas group on the node and its ancestors (CanvasGroup).
//
// Taps: a raycast target blocks taps to what lies below it inside its rectangle but takes no
// clicks itself (a modal background). It is off by default: the pointer router gives a tap to
// the topmost node only, so a picture or caption over a button must let the tap through.
class Graphic : public PointerTarget {
  public:
    Color GetColor() const { return color_; }
    // Channels are clamped to 0..1 (not-a-number counts as 0).
    void SetColor(Color color);
    float Alpha() const { return color_.a; }
    void SetAlpha(float alpha);

    // Set by a selectable to show its state; white (no change) by default.
    Color GetTint() const { return tint_; }
    void SetTint(Color tint);

    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool blocks) { raycastTarget_ = blocks; }

    // The alpha of the canvas groups on the node and its ancestors.
    float InheritedAlpha() const;
    // The own alpha times InheritedAlpha() (the tint not included).
    float EffectiveAlpha() const { return color_.a * InheritedAlpha(); }
    // What the backend draws with: colour times tint, and the groups' alpha.
    Color DrawColor() const;

    // Channel by channel product (alpha too), and the clamped copy of a colour.
    static Color Multiply(Color a, Color b);
    static Color Clamped(Color color);

    bool IsInteractable() const override { return false; }
    bool HitTest(Vector2 worldPoint) const override;

  private:
    Color color_ = Color::White();
    Color tint_ = Color::White();
    bool raycastTarget_ = false;
};

}  // namespace host
