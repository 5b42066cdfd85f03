/*
 * Tries the stored language, or the device's when none is stored, then English if that attempt
 * fails. A LocalizationError is logged and counts as a failed attempt.
 */
#include "localization/StartupLanguage.h"

#include <string>

#include "base/xDebug.h"
#include "config/PreferenceStores.h"
#include "localization/DeviceLanguage.h"
#include "localization/LocalizationError.h"
#include "localization/LocalizationManager.h"
#include "localization/SystemLanguage.h"

namespace Quorin::MiniLocalization {

namespace {

constexpr int kUnknown = static_cast<int>(SystemLanguage::Unknown);
constexpr int kEnglish = static_cast<int>(SystemLanguage::English);

// ChooseLanguage that reports an unreadable file instead of passing it on: the start must go
// on with some language.
bool TryChoose(int language) {
    try {
        return LocalizationManager::ChooseLanguage(language);
    } catch (const LocalizationError& error) {
        xDebug::LogError(error.what());
        return false;
    }
}

}  // namespace

int StartupLanguage::Preferred(int deviceLanguage) {
    // Unknown doubles as the default, so a stored Unknown also means that no choice was made.
    const int stored = PreferenceStores::Plain().GetInt(kLanguageIdKey, kUnknown);
    return stored == kUnknown ? deviceLanguage : stored;
}

bool StartupLanguage::Choose() {
    return Choose(DeviceLanguage::Current());
}

bool StartupLanguage::Choose(int deviceLanguage) {
    // English is tried just when the first attempt returns false; a preferred English that failed
    // is therefore tried twice.
    return TryChoose(Preferred(deviceLanguage)) || TryChoose(kEnglish);
}

}  // namespace Quorin::MiniLocalization
