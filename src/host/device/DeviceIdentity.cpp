/*
 * Provides a lasting random identifier and the user's language code. The identifier is looked for
 * in memory, then in the preference store, and is generated only when neither holds a valid one.
 * The language comes from environment variables: the first one set is cut into language, territory
 * and modifier, and the last two matter only for Chinese.
 */
#include "host/device/DeviceIdentity.h"

#include <sodium.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>

namespace host {
namespace {

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The part of a locale name before the first of the given separators.
std::string_view Before(std::string_view text, std::string_view separators) {
    // Without a separator find_first_of returns npos, which min cuts down to the text's size, so
    // the whole text is returned.
    return text.substr(0, std::min(text.find_first_of(separators), text.size()));
}

bool IsTraditionalChinese(std::string_view territory, std::string_view modifier) {
    const std::string region = Lower(territory);
    return region == "tw" || region == "hk" || region == "mo" || Lower(modifier) == "hant";
}

}  // namespace

const std::string& DeviceIdentity::UniqueId() {
    if (uniqueId_) return *uniqueId_;
    std::string stored = store_.GetString(kUniqueIdKey);
    if (IsValidUniqueId(stored)) return uniqueId_.emplace(std::move(stored));
    // A missing key is the normal first use and stays silent; only a stored but invalid value is
    // logged.
    if (store_.HasKey(kUniqueIdKey))
        log_("the stored device identifier is malformed; making a new one");
    // Kept in memory before it is stored, so later calls return this same value whatever becomes
    // of the write.
    uniqueId_ = MakeUniqueId();
    store_.SetString(kUniqueIdKey, *uniqueId_);
    return *uniqueId_;
}

// Upper-case digits are refused too, which fits the lower-case text that sodium_bin2hex writes.
bool DeviceIdentity::IsValidUniqueId(std::string_view id) {
    return id.size() == kUniqueIdLength && std::all_of(id.begin(), id.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

std::string DeviceIdentity::MakeUniqueId() {
    std::array<unsigned char, kUniqueIdLength / 2> bytes{};
    [[maybe_unused]] const int ready =
        sodium_init();  // Idempotent and thread-safe; picks the random source.
    randombytes_buf(bytes.data(), bytes.size());
    // Each of the 16 bytes becomes two digits; the extra element takes the terminating zero that
    // sodium_bin2hex writes, and the returned string leaves it out.
    std::array<char, kUniqueIdLength + 1> hex{};
    sodium_bin2hex(hex.data(), hex.size(), bytes.data(), bytes.size());
    return std::string(hex.data(), kUniqueIdLength);
}

std::string DeviceIdentity::SystemLanguage() {
    return LanguageFromEnvironment(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"),
                                   std::getenv("LANG"));
}

std::string DeviceIdentity::LanguageFromEnvironment(const char* lcAll, const char* lcMessages,
                                                    const char* lang) {
    for (const char* value : {lcAll, lcMessages, lang}) {
        // A variable that is set but empty counts as unset, so the next one gets its turn. The
        // first non-empty one decides, even if its locale yields no language.
        if (value != nullptr && value[0] != '\0') return LanguageFromLocale(value);
    }
    return {};
}

std::string DeviceIdentity::LanguageFromLocale(std::string_view locale) {
    const std::string_view language = Before(locale, "_.@");
    // The length test turns away "C" (one letter) and "POSIX" (five).
    const bool wellFormed = language.size() >= 2 && language.size() <= 3 &&
                            std::all_of(language.begin(), language.end(), IsAsciiLetter);
    if (!wellFormed) return {};
    const std::string code = Lower(language);
    if (code != "zh") return code;
    const std::size_t underscore = locale.find('_');
    // For "zh_TW.UTF-8" this is "TW", giving "zh-Hant"; a plain "zh" has neither territory nor
    // modifier and ends as "zh-Hans".
    const std::string_view territory = underscore == std::string_view::npos
                                           ? std::string_view()
                                           : Before(locale.substr(underscore + 1), ".@");
    const std::size_t at = locale.find('@');
    const std::string_view modifier =
        at == std::string_view::npos ? std::string_view() : locale.substr(at + 1);
    return IsTraditionalChinese(territory, modifier) ? "zh-Hant" : "zh-Hans";
}

}  // namespace host
