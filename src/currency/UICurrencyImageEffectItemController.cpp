/*
 * Shows or hides the icon by switching its whole node active or inactive.
 */
#include "currency/UICurrencyImageEffectItemController.h"

#include "host/scene/Node.h"

namespace Quorin::MiniUI {

void UICurrencyImageEffectItemController::Show() {
    GetNode().SetActive(true);
}

void UICurrencyImageEffectItemController::Hide() {
    GetNode().SetActive(false);
}

}  // namespace Quorin::MiniUI
