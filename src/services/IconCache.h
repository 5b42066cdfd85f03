#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "host/storage/DataDirectory.h"

namespace Quorin::MiniAds {

// The icon files of the cross-promotion list: one PNG file per game, "<BundleId>.png" in the
// icon folder of the data directory. A BundleId names a file only when it is a plain name of
// letters, digits, '.', '_' and '-' (not "." or ".."), so a name from the service can never
// reach outside the folder. Files are written atomically and read with a size cap.
class IconCache {
  public:
    static constexpr std::size_t kMaxIconBytes = 512u * 1024u;
    static constexpr std::size_t kMaxNameLength = 128;

    // Without a folder nothing is stored and nothing is found.
    explicit IconCache(std::optional<host::DataDirectory> folder) : folder_(std::move(folder)) {}

    // Whether the BundleId may name an icon file: [A-Za-z0-9._-]{1,128}, not "." or "..".
    static bool IsCacheName(std::string_view bundleId);

    // Replaces the game's icon file; false (after warnings) when it cannot be written.
    bool saveImage(std::string_view bundleId, std::string_view bytes) const;
    // The bytes of the game's icon file, or none (after a log line) when it is missing,
    // unreadable or too large.
    std::optional<std::string> loadIconImageData(std::string_view bundleId) const;

  private:
    // The file's path as the log writes it (every "/" as a backslash).
    static std::string LoggedPath(const std::string& path);
    static std::string FileName(std::string_view bundleId);

    std::optional<host::DataDirectory> folder_;
};

}  // namespace Quorin::MiniAds
