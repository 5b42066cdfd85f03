/*
 * Keeps an on/off state and mirrors it in the checkmark's enabled flag.
 */
#include "host/widgets/Toggle.h"

#include "host/widgets/Graphic.h"

namespace host {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    // State and checkmark are updated before the handlers run, so a handler reading IsOn() sees
    // the new value.
    SetIsOnWithoutNotify(on);
    valueChanged_.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowCheckmark();
}

void Toggle::SetCheckmark(Graphic* checkmark) {
    checkmark_ = checkmark;
    ShowCheckmark();
}

void Toggle::OnClick() {
    if (IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::ShowCheckmark() const {
    if (Graphic* checkmark = checkmark_.Get()) checkmark->SetEnabled(isOn_);
}

}  // namespace host
