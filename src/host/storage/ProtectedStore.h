#pragma once

#include <filesystem>
#include <optional>

#include "host/core/MessageLog.h"
#include "host/storage/PreferenceStore.h"
#include "host/storage/SecretKey.h"

namespace host {

// A preference store whose values are obscured on disk with libsodium's secretbox, under a key
// kept in its own file readable only by the user (see SecretKeyFile). It offers exactly the
// operations and guarantees of PreferenceStore. Values that cannot be opened with the key
// (made with another key, or damaged) are left out with a message. When no key can be kept the
// store lives in memory for this run, so nothing is written that could not be read back.
class ProtectedStore final : public PreferenceStore {
  public:
    ProtectedStore(const std::filesystem::path& file, const std::filesystem::path& keyFile,
                   MessageLog log = StderrLog());

  private:
    ProtectedStore(const std::filesystem::path& file, std::optional<SecretKey> key, MessageLog log);
};

}  // namespace host
