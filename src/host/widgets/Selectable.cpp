/*
 * Turns pointer events and interactability into one SelectionState and fades the target graphic's
 * tint toward that state's colour. The pointer handlers record flags; Update compares State() with
 * shown_, starts a fade when they differ and then advances it. Enabling, disabling and new colours
 * skip the fade.
 */
#include "host/widgets/Selectable.h"

#include <algorithm>

#include "host/scene/Clock.h"
#include "host/scene/Node.h"
#include "host/widgets/CanvasGroup.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/RaycastFilter.h"

namespace host {

namespace {

Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

}  // namespace

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::AllowsInteraction(GetNode());
}

bool Selectable::HitTest(Vector2 worldPoint) const {
    return RaycastFilter::Hits(*this, worldPoint);
}

Graphic* Selectable::TargetGraphic() const {
    return targetChosen_ ? target_.Get() : GetNode().GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    // The old graphic is looked up before target_ changes, since TargetGraphic() would then return
    // the new one.
    if (Graphic* old = TargetGraphic(); old && old != graphic) old->SetTint(Color::White());
    target_ = graphic;
    targetChosen_ = true;
    ApplyTint();
}

void Selectable::SetColors(const ColorBlock& colors) {
    colors_ = colors;
    BeginTint(true);
}

SelectionState Selectable::State() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (IsPressed()) return SelectionState::Pressed;
    if (hovered_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::OnPointerEnter() {
    hovered_ = true;
    leftWhilePressed_ = false;
    entered_.Invoke();
}

void Selectable::OnPointerExit() {
    hovered_ = false;
    // Leaving while held ends the pressed look but keeps pressed_, so coming back before release
    // shows Pressed again.
    if (pressed_) leftWhilePressed_ = true;
    exited_.Invoke();
}

void Selectable::OnPointerDown(Vector2 /*worldPoint*/) {
    pressed_ = true;
    leftWhilePressed_ = false;
}

void Selectable::OnPointerUp(Vector2 /*worldPoint*/) {
    pressed_ = false;
    leftWhilePressed_ = false;
}

void Selectable::OnEnable() {
    BeginTint(true);
}

void Selectable::OnDisable() {
    hovered_ = pressed_ = leftWhilePressed_ = false;
    BeginTint(true);
}

void Selectable::Update() {
    if (State() != shown_) BeginTint(false);
    AdvanceTint(Time().UnscaledDelta());
}

// A fade starts from the tint now shown, so a state change halfway through another fade causes no
// jump.
void Selectable::BeginTint(bool instant) {
    shown_ = State();
    fromTint_ = tint_;
    fadeElapsed_ = 0.0f;
    if (instant || !(colors_.fadeDuration > 0.0f)) tint_ = colors_.For(shown_);
    ApplyTint();
}

void Selectable::AdvanceTint(float seconds) {
    const Color goal = colors_.For(shown_);
    if (tint_ == goal) return;
    fadeElapsed_ += seconds;
    const float duration = colors_.fadeDuration;
    // With a fadeDuration of 0.2, 0.05 seconds elapsed gives t = 0.25, so a channel going from 1.0
    // to 0.6 is at 0.9. At t = 1 the exact goal is stored, which lets the equality test above end
    // the fade.
    const float t = duration > 0.0f ? std::min(fadeElapsed_ / duration, 1.0f) : 1.0f;
    tint_ = t >= 1.0f ? goal : Lerp(fromTint_, goal, t);
    ApplyTint();
}

void Selectable::ApplyTint() const {
    if (Graphic* graphic = TargetGraphic()) graphic->SetTint(tint_);
}

}  // namespace host
