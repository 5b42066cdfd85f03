#pragma once

#include "host/core/HandlerList.h"
#include "host/widgets/Selectable.h"

namespace host {

// A tappable widget: a click (press and release over it, no drag) while it is interactable
// calls its click handlers in order. Its target graphic shows the state tints (Selectable.h).
//   button.Clicked().Clear();
//   button.Clicked().Add([&popup] { popup.Close(); });
class Button : public Selectable {
  public:
    HandlerList<>& Clicked() { return clicked_; }
    const HandlerList<>& Clicked() const { return clicked_; }

    // Calls the click handlers as a tap would: only while interactable.
    void Click();

    void OnClick() override { Click(); }

  private:
    HandlerList<> clicked_;
};

}  // namespace host
