/*
 * Ties the update subscription to the enabled state of the component.
 */
#include "localization/LocalizationComponentBase.h"

#include "localization/LocalizationManager.h"

namespace Quorin::MiniLocalization {

LocalizationComponentBase::~LocalizationComponentBase() {
    // The handler captures this, so it must be gone before the object is.
    Unsubscribe();
}

void LocalizationComponentBase::SetKey(std::string key) {
    _key = std::move(key);
    if (IsActiveAndEnabled()) OnUpdateText();
}

void LocalizationComponentBase::OnEnable() {
    Unsubscribe();
    subscription_ = LocalizationManager::SubscribeOnUpdateText([this] { OnUpdateText(); });
    OnUpdateText();
}

void LocalizationComponentBase::OnDisable() {
    Unsubscribe();
}

void LocalizationComponentBase::Unsubscribe() {
    // Id 0 means not subscribed, which makes repeated calls harmless.
    if (subscription_ == 0) return;
    LocalizationManager::UnsubscribeOnUpdateText(subscription_);
    subscription_ = 0;
}

}  // namespace Quorin::MiniLocalization
