/*
 * Holds one language's texts in a hash map and fills it under two policies: AddMissing lets the
 * first text of a key win, Overlay the last. FromText parses before it creates a table, so a
 * failed read yields no half-filled one. Lookups go through Find.
 */
#include "localization/LocalizationTable.h"

#include <algorithm>
#include <utility>

#include "localization/LocalizationReader.h"

namespace localization {

std::optional<LocalizationTable> LocalizationTable::FromText(std::string_view text,
                                                             std::string& error,
                                                             std::vector<std::string>* duplicates) {
    const std::optional<std::vector<LocalizationEntry>> entries =
        LocalizationReader::Read(text, error);
    if (!entries) return std::nullopt;
    LocalizationTable table;
    // Entries a=1, b=2, a=3 leave a=1 and b=2 in the table and give back the list "a".
    std::vector<std::string> repeated = table.AddMissing(*entries);
    if (duplicates != nullptr) *duplicates = std::move(repeated);
    return table;
}

std::vector<std::string> LocalizationTable::AddMissing(
    const std::vector<LocalizationEntry>& entries) {
    std::vector<std::string> present;
    for (const LocalizationEntry& entry : entries) {
        if (!texts_.emplace(entry.key, entry.value).second) present.push_back(entry.key);
    }
    return present;
}

std::vector<std::string> LocalizationTable::Overlay(const std::vector<LocalizationEntry>& entries) {
    std::vector<std::string> replaced;
    for (const LocalizationEntry& entry : entries) {
        // The flag is false when a text was assigned over an existing one, so a key that occurs
        // twice within entries is reported too.
        if (!texts_.insert_or_assign(entry.key, entry.value).second) replaced.push_back(entry.key);
    }
    return replaced;
}

const std::string* LocalizationTable::Find(std::string_view key) const {
    // The map is keyed by std::string, so the view is copied for the lookup.
    const auto found = texts_.find(std::string(key));
    return found == texts_.end() ? nullptr : &found->second;
}

std::string LocalizationTable::GetText(std::string_view key) const {
    const std::string* text = Find(key);
    return text != nullptr ? *text : std::string(key);
}

std::vector<std::string> LocalizationTable::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(texts_.size());
    for (const auto& [key, text] : texts_)
        keys.push_back(key);
    // A hash map has no defined order; sorting makes the result repeatable.
    std::sort(keys.begin(), keys.end());
    return keys;
}

}  // namespace localization
