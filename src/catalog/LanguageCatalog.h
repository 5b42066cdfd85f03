#pragma once

#include <array>
#include <string_view>

#include "catalog/FlagPattern.h"

namespace catalog {

// The languages the game ships, in the order the language list shows them. Adding a language
// is a row here and its file in the localisation asset folder (and, for a new flag design, a
// pattern and its drawing in the art).
struct LanguageCatalog {
    struct Entry {
        // The stored language code (a SystemLanguage value, kept as a plain number here).
        int id;
        // The language file in the localisation asset folder: the code's member name + ".xml".
        std::string_view file;
        // The device language name that picks this language on a first start (see
        // host::DeviceIdentity::SystemLanguage).
        std::string_view deviceName;
        // The language's name in that language, the same in every language of the game.
        std::string_view nativeName;
        // The picture of its flag and how the art draws it.
        std::string_view flagPicture;
        FlagPattern flagPattern;
    };

    static constexpr auto kEntries = std::to_array<Entry>({
        {10, "English.xml", "en", "English", "flag_en", FlagPattern::UnionCrosses},
        {39, "Vietnamese.xml", "vi", "Tiếng Việt", "flag_vi", FlagPattern::YellowStar},
        {40, "ChineseSimplified.xml", "zh-Hans", "简体中文", "flag_zh_hans",
         FlagPattern::ChineseStarsSimplified},
        {41, "ChineseTraditional.xml", "zh-Hant", "繁體中文", "flag_zh_hant",
         FlagPattern::ChineseStarsTraditional},
    });

    // The entry of a stored code; null for a language the game does not ship.
    static constexpr const Entry* Find(int id) {
        for (const Entry& entry : kEntries) {
            if (entry.id == id) return &entry;
        }
        return nullptr;
    }

    // The entry a device language name picks (exact match); null for any other name.
    static constexpr const Entry* FindDeviceName(std::string_view deviceName) {
        for (const Entry& entry : kEntries) {
            if (entry.deviceName == deviceName) return &entry;
        }
        return nullptr;
    }
};

}  // namespace catalog
