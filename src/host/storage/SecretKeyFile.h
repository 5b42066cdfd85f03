#pragma once

#include <filesystem>
#include <optional>

#include "helper/RegularFile.h"
#include "host/core/MessageLog.h"
#include "host/storage/SecretKey.h"

namespace host {

// The file that keeps the protected store's key: exactly the key's bytes, readable only by
// the user (mode 0600).
class SecretKeyFile {
  public:
    // Reads the key, or makes a new one when the file is missing. A file that is not a key
    // (the wrong size, not a regular file) is moved aside with a message and replaced by a new
    // key; a file that others may read is restricted to its owner. A file that exists but
    // cannot be read (no permission, an error of the system) is reported and left as it is,
    // since the values sealed with it may become readable again. Nothing when no key could be
    // kept or read, so the caller does not write values that could never be read back.
    // `open` opens the file for reading (tests inject failures through it).
    static std::optional<SecretKey> LoadOrCreate(
        const std::filesystem::path& file, const MessageLog& log,
        Helper::RegularFile::Opener open = &Helper::RegularFile::OpenNonBlocking);

  private:
    static std::optional<SecretKey> Create(const std::filesystem::path& file,
                                           const MessageLog& log);
    static std::optional<SecretKey> Replace(const std::filesystem::path& file,
                                            const std::string& problem, const MessageLog& log);
    static std::optional<SecretKey> KeyOf(std::string& bytes, const std::filesystem::path& file,
                                          const MessageLog& log);
    static void RestrictToOwner(const std::filesystem::path& file, const MessageLog& log);
};

}  // namespace host
