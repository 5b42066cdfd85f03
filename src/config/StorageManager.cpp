/*
 * Reads and writes typed settings in the plain store, which is fetched anew on each call, so no
 * value or store pointer is cached here. Bools travel as ints and int arrays as comma-joined text,
 * while strings, floats and ints go straight through. The save overloads flush after writing, the
 * array one by way of the string overload. Malformed array text raises an exception instead of
 * falling back to a default.
 */
#include "config/StorageManager.h"

#include <charconv>
#include <cstdint>

#include "config/PreferenceStores.h"

namespace {

host::PreferenceStore& Store() {
    return PreferenceStores::Plain();
}

// The whole piece must be consumed: "12x" stops early and throws, as do " 7" and "+7", since
// from_chars accepts neither leading space nor plus sign. Values outside int32 throw through the
// error code.
int32_t ParseArrayPiece(std::string_view key, std::string_view piece) {
    int32_t value = 0;
    const char* end = piece.data() + piece.size();
    auto [stop, error] = std::from_chars(piece.data(), end, value);
    if (piece.empty() || error != std::errc() || stop != end) {
        throw StoredFormatError("the stored int array \"" + std::string(key) + "\" holds \"" +
                                std::string(piece) + "\", which is not a decimal int32");
    }
    return value;
}

}  // namespace

bool StorageManager::LoadBool(std::string_view key, bool defaultValue) {
    // Any stored int other than 1 reads as false, whatever the default is.
    return Store().GetInt(key, defaultValue ? 1 : 0) == 1;
}

void StorageManager::Save(std::string_view key, bool value) {
    Store().SetInt(key, value ? 1 : 0);
    Store().Save();
}

std::string StorageManager::LoadString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}

void StorageManager::Save(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
    Store().Save();
}

float StorageManager::LoadFloat(std::string_view key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}

void StorageManager::Save(std::string_view key, float value) {
    Store().SetFloat(key, value);
    Store().Save();
}

int StorageManager::LoadInt(std::string_view key, int defaultValue) {
    return Store().GetInt(key, defaultValue);
}

void StorageManager::Save(std::string_view key, int value) {
    Store().SetInt(key, value);
    Store().Save();
}

std::optional<std::vector<int>> StorageManager::LoadArrayInt(std::string_view key) {
    const std::string text = Store().GetString(key, "");
    if (text.empty()) return std::nullopt;
    std::vector<int> values;
    std::string_view rest = text;
    while (true) {
        const std::size_t comma = rest.find(',');
        // With no comma left, substr takes the remainder as the last piece. "3,,5" yields "3" and
        // then an empty piece, which throws; a trailing comma ends the same way.
        values.push_back(ParseArrayPiece(key, rest.substr(0, comma)));
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return values;
}

void StorageManager::Save(std::string_view key, const std::vector<int>& value) {
    std::string text;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (i > 0) text += ',';
        text += std::to_string(value[i]);
    }
    Save(key, std::string_view(text));
}

void StorageManager::Remove(std::string_view key) {
    Store().DeleteKey(key);
}

bool StorageManager::Exist(std::string_view key) {
    return Store().HasKey(key);
}

void StorageManager::RemoveAll() {
    Store().DeleteAll();
}
