#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "host/core/MessageLog.h"
#include "host/storage/PreferenceStore.h"

namespace host {

// What the game asks of the device about itself: a unique identifier, made once and kept in
// a preference store, and the system language from the locale.
class DeviceIdentity {
  public:
    // Where the identifier is kept (owner class name, "_", value name).
    static constexpr const char* kUniqueIdKey = "DeviceIdentity_UniqueId";
    // The identifier: 16 random bytes as 32 lowercase hexadecimal characters.
    static constexpr std::size_t kUniqueIdLength = 32;

    explicit DeviceIdentity(PreferenceStore& store, MessageLog log = StderrLog())
        : store_(store), log_(std::move(log)) {}

    // The stored identifier; on first use (or when the stored one is malformed) a new one is
    // made and stored. It stays the same for the life of this object even if storing fails.
    const std::string& UniqueId();

    static bool IsValidUniqueId(std::string_view id);

    // The language of the user's locale: the first set of LC_ALL, LC_MESSAGES and LANG.
    static std::string SystemLanguage();
    // The same from given variable values (any may be null or empty).
    static std::string LanguageFromEnvironment(const char* lcAll, const char* lcMessages,
                                               const char* lang);
    // The language of one locale name "language[_TERRITORY][.codeset][@modifier]": the
    // language code in lower case ("en_US.UTF-8" gives "en", "vi_VN" gives "vi"). Chinese
    // names its script: "zh-Hant" for the territories TW, HK and MO or the modifier @hant,
    // otherwise "zh-Hans". Empty for "C", "POSIX" and anything that is not a locale name;
    // the game then falls back to its default language.
    static std::string LanguageFromLocale(std::string_view locale);

  private:
    static std::string MakeUniqueId();

    PreferenceStore& store_;
    MessageLog log_;
    std::optional<std::string> uniqueId_;
};

}  // namespace host
