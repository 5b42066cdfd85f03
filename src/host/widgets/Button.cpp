/*
 * Runs the click handlers, but only while the button is interactable.
 */
#include "host/widgets/Button.h"

namespace host {

void Button::Click() {
    if (IsInteractable()) clicked_.Invoke();
}

}  // namespace host
