/*
 * Puts the localized text of the component's key into the node's rich text widget; without a
 * widget the update does nothing.
 */
#include "localization/RichLocalizationComponent.h"

#include "host/scene/Node.h"
#include "localization/LocalizationManager.h"

namespace Quorin::MiniLocalization {

host::RichText* RichLocalizationComponent::mainTxt() {
    if (!_mainTxt) _mainTxt = GetNode().GetComponent<host::RichText>();
    return _mainTxt.Get();
}

void RichLocalizationComponent::OnUpdateText() {
    if (host::RichText* widget = mainTxt()) widget->SetText(LocalizationManager::GetText(Key()));
}

}  // namespace Quorin::MiniLocalization
