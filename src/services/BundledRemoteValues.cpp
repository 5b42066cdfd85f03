#include "services/BundledRemoteValues.h"

#include "host/storage/TextFile.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

#include "helper/BoundedJson.h"
#include "services/RemoteValuesError.h"

namespace {

// A member's value as text: integers in decimal, texts as they stand.
std::string ValueText(const std::string& origin, const std::string& key,
                      const nlohmann::ordered_json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer()) return value.dump();
    throw RemoteValuesError("remote values " + origin + ": member \"" + key +
                            "\" must be an integer or a text, not " + value.type_name());
}

}  // namespace

BundledRemoteValues BundledRemoteValues::FromFile(const std::filesystem::path& file) {
    const host::Result<std::string> text = host::ReadTextFile(file);
    if (!text) throw RemoteValuesError("remote values " + text.Error());
    return FromText(text.Value(), file.string());
}

BundledRemoteValues BundledRemoteValues::FromText(std::string_view text, std::string_view origin) {
    const std::string name(origin);
    std::string error;
    const std::optional<nlohmann::ordered_json> document =
        Helper::BoundedJson::ParseOrdered(text, "remote values " + name, error);
    if (!document) throw RemoteValuesError(error);
    if (!document->is_object())
        throw RemoteValuesError("remote values " + name + ": the document must be a JSON object");
    std::vector<Entry> entries;
    for (const auto& [key, value] : document->items())
        entries.emplace_back(key, ValueText(name, key, value));
    return BundledRemoteValues(std::move(entries));
}

std::vector<std::string> BundledRemoteValues::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(entries_.size());
    for (const Entry& entry : entries_)
        keys.push_back(entry.first);
    return keys;
}

std::optional<std::string> BundledRemoteValues::Value(std::string_view key) const {
    const auto it = std::find_if(entries_.begin(), entries_.end(),
                                 [key](const Entry& entry) { return entry.first == key; });
    if (it == entries_.end()) return std::nullopt;
    return it->second;
}
