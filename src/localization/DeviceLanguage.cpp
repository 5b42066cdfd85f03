/*
 * Turns the host's name for the device language into a language code through the shipped-language
 * catalogue; Current goes through FromName, so both give Unknown for an unlisted name.
 */
#include "localization/DeviceLanguage.h"

#include "catalog/LanguageCatalog.h"
#include "host/device/DeviceIdentity.h"
#include "localization/SystemLanguage.h"

namespace Quorin::MiniLocalization {

int DeviceLanguage::FromName(std::string_view deviceLanguage) {
    const auto* entry = catalog::LanguageCatalog::FindDeviceName(deviceLanguage);
    return entry != nullptr ? entry->id : static_cast<int>(SystemLanguage::Unknown);
}

int DeviceLanguage::Current() {
    return FromName(host::DeviceIdentity::SystemLanguage());
}

}  // namespace Quorin::MiniLocalization
