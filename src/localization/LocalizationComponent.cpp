/*
 * Copies the current text of the key into a weakly held Text widget, and does nothing when the
 * node has none.
 */
#include "localization/LocalizationComponent.h"

#include "host/scene/Node.h"
#include "localization/LocalizationManager.h"

namespace Quorin::MiniLocalization {

host::Text* LocalizationComponent::mainTxt() {
    if (!_mainTxt) _mainTxt = GetNode().GetComponent<host::Text>();
    return _mainTxt.Get();
}

void LocalizationComponent::OnUpdateText() {
    if (host::Text* widget = mainTxt()) widget->SetText(LocalizationManager::GetText(Key()));
}

}  // namespace Quorin::MiniLocalization
