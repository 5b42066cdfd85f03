/*
 * Keeps a language's online override and its version in the plain preference store, reading it
 * afresh on each call.
 */
#include "localization/LocalizationLanguageItem.h"

#include "config/PreferenceStores.h"
#include "localization/SystemLanguage.h"

namespace Quorin::MiniLocalization::Core {

// For English this gives "LocalizationLanguageItem_OnlineXmlStr_English", so languages never share
// an override.
std::string LocalizationLanguageItem::OnlineXmlStrKey() const {
    return std::string(kOnlineXmlStrKey) + SystemLanguageName(systemLanguage_);
}

std::string LocalizationLanguageItem::VersionXmlKey() const {
    return std::string(kVersionXmlKey) + SystemLanguageName(systemLanguage_);
}

std::string LocalizationLanguageItem::OnlineXmlStr() const {
    return PreferenceStores::Plain().GetString(OnlineXmlStrKey());
}

// Writes the store only: shown texts change once LocalizationManager::OnLanguageXmlOnlineChange
// runs or the language is chosen again. The version is a separate write.
bool LocalizationLanguageItem::SetOnlineXmlStr(std::string_view xml) const {
    return PreferenceStores::Plain().SetString(OnlineXmlStrKey(), xml);
}

int32_t LocalizationLanguageItem::VersionXml() const {
    return PreferenceStores::Plain().GetInt(VersionXmlKey());
}

bool LocalizationLanguageItem::SetVersionXml(int32_t version) const {
    return PreferenceStores::Plain().SetInt(VersionXmlKey(), version);
}

}  // namespace Quorin::MiniLocalization::Core
