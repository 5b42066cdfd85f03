#pragma once

#include "host/core/Color.h"
#include "host/core/HandlerList.h"
#include "host/core/Vector2.h"
#include "host/core/Weak.h"
#include "host/scene/PointerTarget.h"
#include "host/widgets/ColorBlock.h"
#include "host/widgets/SelectionState.h"

namespace host {

class Graphic;

// Base of the widgets that take taps (Button, Toggle, DropDown). It is hit inside its node's
// rectangle (unless a canvas group turns raycasts off or a mask clips the point), takes clicks
// only while interactable (its own flag and every canvas group above it), and tints a target
// graphic with the colour of its state (ColorBlock). The target graphic is the node's first
// Graphic until one is set (null included). Hover changes are also told to PointerEntered /
// PointerExited handlers (hover effects).
class Selectable : public PointerTarget {
  public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    // The own flag and the canvas groups: whether clicks are taken.
    bool IsInteractable() const override;
    bool HitTest(Vector2 worldPoint) const override;

    Graphic* TargetGraphic() const;
    // Null for none; the previous target gets its white tint back.
    void SetTargetGraphic(Graphic* graphic);
    const ColorBlock& Colors() const { return colors_; }
    // The tint shows the new colour of the current state at once.
    void SetColors(const ColorBlock& colors);
    // The tint now shown (it crosses over to Colors().For(State()) in the frame updates).
    Color CurrentTint() const { return tint_; }

    SelectionState State() const;
    bool IsHovered() const { return hovered_; }
    bool IsPressed() const { return pressed_ && !leftWhilePressed_; }

    HandlerList<>& PointerEntered() { return entered_; }
    HandlerList<>& PointerExited() { return exited_; }

    void OnPointerEnter() override;
    void OnPointerExit() override;
    void OnPointerDown(Vector2 worldPoint) override;
    void OnPointerUp(Vector2 worldPoint) override;

  protected:
    // Subclasses that override these call the base.
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    void BeginTint(bool instant);
    void AdvanceTint(float seconds);
    void ApplyTint() const;

    bool interactable_ = true;
    Weak<Graphic> target_;
    bool targetChosen_ = false;
    ColorBlock colors_;
    bool hovered_ = false;
    bool pressed_ = false;
    bool leftWhilePressed_ = false;
    SelectionState shown_ = SelectionState::Normal;
    Color tint_ = Color::White();
    Color fromTint_ = Color::White();
    float fadeElapsed_ = 0.0f;
    HandlerList<> entered_;
    HandlerList<> exited_;
};

}  // namespace host
