#pragma once

#include <filesystem>
#include <vector>

#include "host/core/Result.h"
#include "localization/LocalizationLanguageItem.h"

namespace Quorin::MiniLocalization {

// The languages the game ships, in the order the language list shows them: English,
// Vietnamese, Chinese simplified, Chinese traditional, each with its flag and the file
// "<member name>.xml" of the localisation asset folder.
class ConfiguredLanguages {
  public:
    // The items with their files read from directory; an error naming the file when one is
    // missing or cannot be read.
    static host::Result<std::vector<Core::LocalizationLanguageItem>> Load(
        const std::filesystem::path& directory);
};

}  // namespace Quorin::MiniLocalization
