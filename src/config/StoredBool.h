#pragma once

#include <string_view>

#include "host/storage/PreferenceStore.h"

// Booleans of the plain store, kept as the ints 1 and 0: true exactly when the key exists and
// holds 1, the default when it is missing.
class StoredBool {
  public:
    // In the installed plain store.
    static bool GetBool(std::string_view key, bool defaultValue);
    // Writes 1 or 0 (every write of the store is durable when it returns).
    static void SetBool(std::string_view key, bool state);

    // The same in a given store.
    static bool GetBool(const host::PreferenceStore& store, std::string_view key,
                        bool defaultValue);
    static void SetBool(host::PreferenceStore& store, std::string_view key, bool state);
};
