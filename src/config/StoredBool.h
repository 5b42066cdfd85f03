#pragma once

#include <string_view>

// Booleans of the plain store, kept as the ints 1 and 0: true exactly when the key exists and
// holds 1, the default when it is missing.
class StoredBool {
  public:
    static bool GetBool(std::string_view key, bool defaultValue);
    // Writes 1 or 0 (every write of the store is durable when it returns).
    static void SetBool(std::string_view key, bool state);
};
