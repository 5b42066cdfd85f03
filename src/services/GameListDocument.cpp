/*
 * Turns the text of a game list into entries or into a single error text. Parse applies the limits
 * of the whole document, then passes each element of Items to ReadEntry, which collects the
 * members through ReadText and ReadNames. These helpers throw a Refusal at the first broken rule
 * and Parse turns it into a failed result, so a caller gets the full list or none of it. Members
 * with other names are ignored.
 */
#include "services/GameListDocument.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

#include "helper/BoundedJson.h"

namespace Quorin::MiniAds {
namespace {

using nlohmann::json;

// Raised inside the reader with the rule that was broken.
struct Refusal {
    std::string reason;
};

// Index 3 with "AppleId" gives "Items[3].AppleId"; the index counts from zero.
std::string Where(std::size_t index, std::string_view member) {
    std::string where = "Items[";
    where.append(std::to_string(index)).append("].").append(member);
    return where;
}

std::string ReadText(const json& item, std::size_t index, const char* member,
                     std::size_t maxBytes) {
    const auto it = item.find(member);
    // Only an absent member counts as empty. A JSON null is present but is not a string, so the
    // next check refuses it.
    if (it == item.end()) return {};
    if (!it->is_string()) throw Refusal{Where(index, member) + " must be a text"};
    std::string text = it->get<std::string>();
    // The limit counts bytes, not characters, so a name in a non-Latin script reaches it with
    // fewer letters.
    if (text.size() > maxBytes)
        throw Refusal{Where(index, member) + " is longer than " + std::to_string(maxBytes) +
                      " bytes"};
    return text;
}

GameItem::Names ReadNames(const json& item, std::size_t index) {
    GameItem::Names names;
    const auto it = item.find("Name");
    if (it == item.end()) return names;
    if (!it->is_object()) throw Refusal{Where(index, "Name") + " must be an object"};
    // The count is checked before the loop, so an oversized object is refused without copying a
    // name.
    if (it->size() > GameListDocument::kMaxNames)
        throw Refusal{Where(index, "Name") + " has more than " +
                      std::to_string(GameListDocument::kMaxNames) + " languages"};
    for (const auto& [language, name] : it->items()) {
        const std::string where = Where(index, "Name.") + language;
        // This message leaves the language name out, so an overlong key does not swell the error
        // text.
        if (language.size() > GameListDocument::kMaxTextBytes)
            throw Refusal{Where(index, "Name") + " has a language name that is too long"};
        if (!name.is_string()) throw Refusal{where + " must be a text"};
        if (name.get_ref<const std::string&>().size() > GameListDocument::kMaxTextBytes)
            throw Refusal{where + " is longer than " +
                          std::to_string(GameListDocument::kMaxTextBytes) + " bytes"};
        names.emplace(language, name.get<std::string>());
    }
    return names;
}

GameListDocument::Entry ReadEntry(const json& item, std::size_t index) {
    if (!item.is_object()) throw Refusal{"Items[" + std::to_string(index) + "] must be an object"};
    GameListDocument::Entry entry;
    entry.bundleId = ReadText(item, index, "BundleId", GameListDocument::kMaxTextBytes);
    entry.appleId = ReadText(item, index, "AppleId", GameListDocument::kMaxTextBytes);
    entry.shortAppNameIOS =
        ReadText(item, index, "ShortAppNameIOS", GameListDocument::kMaxTextBytes);
    entry.iconUrl = ReadText(item, index, "IconUrl", GameListDocument::kMaxUrlBytes);
    entry.names = ReadNames(item, index);
    return entry;
}

}  // namespace

host::Result<std::vector<GameListDocument::Entry>> GameListDocument::Parse(std::string_view text) {
    using Entries = host::Result<std::vector<Entry>>;
    // The size is tested first, so an oversized text never reaches the JSON parser.
    if (text.size() > kMaxDocumentBytes)
        return Entries::Fail("the game list is larger than " + std::to_string(kMaxDocumentBytes) +
                             " bytes");
    std::string error;
    const std::optional<json> document = Helper::BoundedJson::Parse(text, "the game list", error);
    if (!document) return Entries::Fail(error);
    if (!document->is_object()) return Entries::Fail("the game list must be a JSON object");
    const auto items = document->find("Items");
    if (items == document->end() || !items->is_array())
        return Entries::Fail("the game list has no \"Items\" array");
    // Checking the count here bounds both the reservation below and the number of entries read, at
    // kMaxItems.
    if (items->size() > kMaxItems)
        return Entries::Fail("the game list has more than " + std::to_string(kMaxItems) + " items");
    std::vector<Entry> entries;
    entries.reserve(items->size());
    try {
        for (std::size_t i = 0; i < items->size(); ++i)
            entries.push_back(ReadEntry((*items)[i], i));
    } catch (const Refusal& refusal) {
        // The entries read before the refusal are discarded with the local vector.
        return Entries::Fail("the game list: " + refusal.reason);
    }
    return Entries::Ok(std::move(entries));
}

}  // namespace Quorin::MiniAds
