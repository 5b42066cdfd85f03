/*
 * Loads the text of each language in a fixed table into language items. The table supplies the
 * language and flag, and SystemLanguageName plus ".xml" gives the file name inside the directory.
 */
#include "localization/ConfiguredLanguages.h"

#include "host/storage/TextFile.h"

#include <array>
#include <string_view>
#include <utility>

#include "localization/SystemLanguage.h"

namespace Quorin::MiniLocalization {

namespace {

struct Shipped {
    SystemLanguage language;
    std::string_view flag;
};

// The order here is the order of the loaded items, and each entry needs its own file in the
// directory.
constexpr std::array<Shipped, 4> kShipped{{
    {SystemLanguage::English, "flag_en"},
    {SystemLanguage::Vietnamese, "flag_vi"},
    {SystemLanguage::ChineseSimplified, "flag_zh_hans"},
    {SystemLanguage::ChineseTraditional, "flag_zh_hant"},
}};

host::Result<std::string> ReadFile(const std::filesystem::path& file) {
    host::Result<std::string> bytes = host::ReadTextFile(file);
    if (!bytes) return host::Result<std::string>::Fail("language file " + bytes.Error());
    return bytes;
}

}  // namespace

// Loading is all or nothing: the first file that cannot be read ends it with that file's error,
// and the items read so far are discarded.
host::Result<std::vector<Core::LocalizationLanguageItem>> ConfiguredLanguages::Load(
    const std::filesystem::path& directory) {
    using Items = std::vector<Core::LocalizationLanguageItem>;
    Items items;
    for (const Shipped& shipped : kShipped) {
        const std::string name = SystemLanguageName(shipped.language);
        host::Result<std::string> text = ReadFile(directory / (name + ".xml"));
        if (!text) return host::Result<Items>::Fail(text.Error());
        items.emplace_back(static_cast<int>(shipped.language), std::string(shipped.flag),
                           std::move(text).Value());
    }
    return host::Result<Items>::Ok(std::move(items));
}

}  // namespace Quorin::MiniLocalization
