/*
 * Turns a language code into its name by using the code as an index into a fixed table.
 */
#include "localization/SystemLanguage.h"

#include <array>
#include <string_view>

namespace Quorin::MiniLocalization {

namespace {

// The position is the code, so the order must stay as it is: inserting a name would shift those
// after it.
constexpr std::array<std::string_view, 43> kNames{
    "Afrikaans",
    "Arabic",
    "Basque",
    "Belarusian",
    "Bulgarian",
    "Catalan",
    "Chinese",
    "Czech",
    "Danish",
    "Dutch",
    "English",
    "Estonian",
    "Faroese",
    "Finnish",
    "French",
    "German",
    "Greek",
    "Hebrew",
    "Hungarian",
    "Icelandic",
    "Indonesian",
    "Italian",
    "Japanese",
    "Korean",
    "Latvian",
    "Lithuanian",
    "Norwegian",
    "Polish",
    "Portuguese",
    "Romanian",
    "Russian",
    "SerboCroatian",
    "Slovak",
    "Slovenian",
    "Spanish",
    "Swedish",
    "Thai",
    "Turkish",
    "Ukrainian",
    "Vietnamese",
    "ChineseSimplified",
    "ChineseTraditional",
    "Unknown",
};

}  // namespace

std::string SystemLanguageName(int code) {
    // Code 10 gives "English" and 42 "Unknown", while 43 and -1 come back as their digits.
    if (code < 0 || code >= static_cast<int>(kNames.size())) return std::to_string(code);
    return std::string(kNames[static_cast<size_t>(code)]);
}

}  // namespace Quorin::MiniLocalization
