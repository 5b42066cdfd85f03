#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A stored value that does not have the form its reader expects (for example a piece of an int
// array that is not a decimal int32).
class StoredFormatError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Typed reads and writes of the plain store. Reads answer from memory; each save is written
// through and then flushed.
class StorageManager {
  public:
    static bool LoadBool(std::string_view key, bool defaultValue);
    static void Save(std::string_view key, bool value);
    static std::string LoadString(std::string_view key, std::string_view defaultValue);
    static void Save(std::string_view key, std::string_view value);
    // Keeps string literals off the bool overload.
    static void Save(std::string_view key, const char* value) {
        Save(key, std::string_view(value));
    }
    static float LoadFloat(std::string_view key, float defaultValue);
    static void Save(std::string_view key, float value);
    static int LoadInt(std::string_view key, int defaultValue);
    static void Save(std::string_view key, int value);

    // An int array kept as decimals joined by ","; the empty array as the empty string, which
    // reads back as no array. Throws StoredFormatError for a piece that is not a decimal int32
    // (two commas in a row hold an empty piece).
    static std::optional<std::vector<int>> LoadArrayInt(std::string_view key);
    static void Save(std::string_view key, const std::vector<int>& value);

    static void Remove(std::string_view key);
    static bool Exist(std::string_view key);
    static void RemoveAll();
};
