#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "localization/LocalizationEntry.h"

namespace localization {

// The key -> text table of one language.
//
// Built from a language file; a stored online text of the same format may then be laid over
// it. Parsing never touches an existing table, so a caller keeps its current language by
// building a new table and swapping it in only when that succeeded.
class LocalizationTable {
  public:
    // The table of a language file, or nothing with error naming the reason. A key repeated in
    // the file keeps its first text; the repeated keys are added to duplicates when given.
    static std::optional<LocalizationTable> FromText(
        std::string_view text, std::string& error, std::vector<std::string>* duplicates = nullptr);

    // Adds entries whose key is new; answers the keys that were already present.
    std::vector<std::string> AddMissing(const std::vector<LocalizationEntry>& entries);
    // Sets every entry, replacing existing texts; answers the keys that were replaced.
    std::vector<std::string> Overlay(const std::vector<LocalizationEntry>& entries);

    // The text of key, or nullptr when the table has none.
    const std::string* Find(std::string_view key) const;
    // The text of key, or the key itself when it is empty or absent.
    std::string GetText(std::string_view key) const;

    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    size_t Size() const { return texts_.size(); }
    std::vector<std::string> Keys() const;

  private:
    std::unordered_map<std::string, std::string> texts_;
};

}  // namespace localization
