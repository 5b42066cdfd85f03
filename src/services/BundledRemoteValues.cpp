/*
 * Reads a JSON object of named integers and texts into an ordered list of text pairs, and serves
 * it by key. FromFile only loads the text and passes it to FromText, which checks the document's
 * shape, its size and then each member. Any breach throws RemoteValuesError, so an object exists
 * only for a document that passed in full.
 */
#include "services/BundledRemoteValues.h"

#include "host/storage/TextFile.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>

#include "helper/BoundedJson.h"
#include "services/RemoteValuesError.h"

namespace {

// Marked as not returning, so the checks below can go on after it without a branch for the failed
// case.
[[noreturn]] void Fail(const std::string& origin, const std::string& what) {
    std::string message = "remote values ";
    message.append(origin).append(": ").append(what);
    throw RemoteValuesError(message);
}

// Keys are names: letters, digits and "_", at most kMaxKeyBytes of them.
void CheckKey(const std::string& origin, const std::string& key) {
    // The test for an empty key is needed because all_of accepts an empty range. "level_2" passes,
    // while "level-2" and names with accented letters fail.
    const bool plain = !key.empty() && key.size() <= BundledRemoteValues::kMaxKeyBytes &&
                       std::all_of(key.begin(), key.end(), [](char c) {
                           return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                                  (c >= '0' && c <= '9') || c == '_';
                       });
    if (!plain) {
        Fail(origin, "a member name must be 1 to " +
                         std::to_string(BundledRemoteValues::kMaxKeyBytes) +
                         " letters, digits or \"_\"");
    }
}

// A member's value as text: integers in decimal, texts as they stand.
std::string ValueText(const std::string& origin, const std::string& key,
                      const nlohmann::ordered_json& value) {
    // The integer 12 and the text "12" both become 12, so readers cannot tell them apart. A number
    // written as 3.0 counts as a fraction and is refused below, as are true and null.
    if (value.is_number_integer()) return value.dump();
    if (!value.is_string()) {
        Fail(origin,
             "member \"" + key + "\" must be an integer or a text, not " + value.type_name());
    }
    std::string text = value.get<std::string>();
    // The size counts bytes, so a text with non-ASCII characters reaches the limit with fewer
    // characters.
    if (text.size() > BundledRemoteValues::kMaxTextBytes) {
        Fail(origin, "member \"" + key + "\" is longer than " +
                         std::to_string(BundledRemoteValues::kMaxTextBytes) + " bytes");
    }
    return text;
}

}  // namespace

BundledRemoteValues BundledRemoteValues::FromFile(const std::filesystem::path& file) {
    const host::Result<std::string> text = host::ReadTextFile(file);
    if (!text) throw RemoteValuesError("remote values " + text.Error());
    // The path becomes the origin, so errors about the content name the file.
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
    // Checked before the members are copied, so an oversized document is refused without building
    // the list.
    if (document->size() > kMaxMembers)
        Fail(name, "more than " + std::to_string(kMaxMembers) + " members");
    std::vector<Entry> entries;
    // The ordered document keeps its members in the order of the text, and Keys() returns them in
    // that order.
    for (const auto& [key, value] : document->items()) {
        CheckKey(name, key);
        entries.emplace_back(key, ValueText(name, key, value));
    }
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
    // A missing key gives no value, while a key stored with an empty text gives that text.
    if (it == entries_.end()) return std::nullopt;
    return it->second;
}
