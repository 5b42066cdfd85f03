#pragma once

#include <filesystem>
#include <vector>

#include "host/core/Result.h"
#include "localization/LocalizationLanguageItem.h"

namespace Quorin::MiniLocalization {

// The languages the game ships (catalog::LanguageCatalog), in the order the language list shows
// them, each with its flag and the text of its file in the localisation asset folder.
class ConfiguredLanguages {
  public:
    // The items with their files read from directory; an error naming the file when one is
    // missing or cannot be read.
    static host::Result<std::vector<Core::LocalizationLanguageItem>> Load(
        const std::filesystem::path& directory);
};

}  // namespace Quorin::MiniLocalization
