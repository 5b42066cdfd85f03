#pragma once

#include "host/core/HandlerList.h"
#include "host/core/Weak.h"
#include "host/widgets/Selectable.h"

namespace host {

class Graphic;

// An on/off widget without a group: a tap while interactable flips IsOn(), and every change
// through SetIsOn or a tap calls the value-changed handlers with the new state. An optional
// checkmark graphic is enabled exactly while it is on.
class Toggle : public Selectable {
  public:
    bool IsOn() const { return isOn_; }
    // Calls the handlers when the state changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    HandlerList<bool>& ValueChanged() { return valueChanged_; }

    Graphic* Checkmark() const { return checkmark_.Get(); }
    void SetCheckmark(Graphic* checkmark);

    void OnClick() override;

  private:
    void ShowCheckmark() const;

    bool isOn_ = false;
    Weak<Graphic> checkmark_;
    HandlerList<bool> valueChanged_;
};

}  // namespace host
