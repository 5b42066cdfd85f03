/*
 * Maps the host's language name to a SystemLanguage code by a linear search of a small fixed
 * table.
 */
#include "localization/DeviceLanguage.h"

#include <array>
#include <utility>

#include "host/device/DeviceIdentity.h"
#include "localization/SystemLanguage.h"

namespace Quorin::MiniLocalization {

int DeviceLanguage::FromName(std::string_view deviceLanguage) {
    static constexpr std::array<std::pair<std::string_view, SystemLanguage>, 4> kKnown{{
        {"en", SystemLanguage::English},
        {"vi", SystemLanguage::Vietnamese},
        {"zh-Hans", SystemLanguage::ChineseSimplified},
        {"zh-Hant", SystemLanguage::ChineseTraditional},
    }};
    // The whole name must match, case included: "zh-Hans" gives ChineseSimplified, but "zh" or
    // "en-US" falls through to Unknown.
    for (const auto& [name, language] : kKnown) {
        if (name == deviceLanguage) return static_cast<int>(language);
    }
    return static_cast<int>(SystemLanguage::Unknown);
}

int DeviceLanguage::Current() {
    return FromName(host::DeviceIdentity::SystemLanguage());
}

}  // namespace Quorin::MiniLocalization
