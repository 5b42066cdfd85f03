/*
 * Turns the catalog's entries into language items, in catalog order, each with the full text of
 * its file under the given directory.
 */
#include "localization/ConfiguredLanguages.h"

#include "host/storage/TextFile.h"

#include <string>
#include <utility>

#include "catalog/LanguageCatalog.h"

namespace Quorin::MiniLocalization {

namespace {

host::Result<std::string> ReadFile(const std::filesystem::path& file) {
    host::Result<std::string> bytes = host::ReadTextFile(file);
    // Puts the prefix before the reader's own message, so "x" becomes "language file x".
    if (!bytes) return host::Result<std::string>::Fail("language file " + bytes.Error());
    return bytes;
}

}  // namespace

host::Result<std::vector<Core::LocalizationLanguageItem>> ConfiguredLanguages::Load(
    const std::filesystem::path& directory) {
    using Items = std::vector<Core::LocalizationLanguageItem>;
    Items items;
    for (const catalog::LanguageCatalog::Entry& entry : catalog::LanguageCatalog::kEntries) {
        host::Result<std::string> text = ReadFile(directory / entry.file);
        // One unreadable file fails the whole load: items built so far are dropped, and later
        // entries are not tried.
        if (!text) return host::Result<Items>::Fail(text.Error());
        // `text` ends with this pass of the loop, so its contents can be moved out instead of
        // copied.
        items.emplace_back(entry.id, std::string(entry.flagPicture), std::move(text).Value());
    }
    return host::Result<Items>::Ok(std::move(items));
}

}  // namespace Quorin::MiniLocalization
