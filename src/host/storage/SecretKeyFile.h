#pragma once

#include <filesystem>
#include <optional>

#include "host/core/MessageLog.h"
#include "host/storage/SecretKey.h"

namespace host {

// The file that keeps the protected store's key: exactly the key's bytes, readable only by
// the user (mode 0600).
class SecretKeyFile {
  public:
    // Reads the key, or makes a new one when the file is missing. A file of the wrong size or
    // one that cannot be read is moved aside with a message and replaced by a new key; a file
    // that others may read is restricted to its owner. Nothing when no key could be kept, so
    // the caller does not write values that could never be read back.
    static std::optional<SecretKey> LoadOrCreate(const std::filesystem::path& file,
                                                 const MessageLog& log);

  private:
    static std::optional<SecretKey> Create(const std::filesystem::path& file,
                                           const MessageLog& log);
    static std::optional<SecretKey> Replace(const std::filesystem::path& file,
                                            const std::string& problem, const MessageLog& log);
    static void RestrictToOwner(const std::filesystem::path& file, const MessageLog& log);
};

}  // namespace host
