#pragma once

#include <string_view>

namespace Quorin::MiniLocalization {

// The device's system language as a language code.
class DeviceLanguage {
  public:
    // The code of the shipped language whose device name this is (catalog::LanguageCatalog:
    // "en" English, "vi" Vietnamese, "zh-Hans" and "zh-Hant" Chinese simplified and
    // traditional); Unknown (42) for anything else.
    static int FromName(std::string_view deviceLanguage);
    // The code of this device's language.
    static int Current();
};

}  // namespace Quorin::MiniLocalization
