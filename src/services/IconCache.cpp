/*
 * Saves and loads icon bytes by bundle id inside one optional folder. Both operations require a
 * folder and an id that passes IsCacheName, then derive the file name from that id alone, so a
 * later save for the same id replaces the earlier file.
 */
#include "services/IconCache.h"

#include <algorithm>

#include "base/xDebug.h"

namespace Quorin::MiniAds {

bool IconCache::IsCacheName(std::string_view bundleId) {
    if (bundleId.empty() || bundleId.size() > kMaxNameLength) return false;
    // Both names consist of allowed characters and would pass the check below, so they are refused
    // separately.
    if (bundleId == "." || bundleId == "..") return false;
    return std::all_of(bundleId.begin(), bundleId.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '.' || c == '_' || c == '-';
    });
}

std::string IconCache::FileName(std::string_view bundleId) {
    return std::string(bundleId).append(".png");
}

std::string IconCache::LoggedPath(const std::string& path) {
    std::string logged = path;
    // Only the copy for the log is changed; file access keeps using the plain name.
    std::replace(logged.begin(), logged.end(), '/', '\\');
    return logged;
}

bool IconCache::saveImage(std::string_view bundleId, std::string_view bytes) const {
    if (!folder_ || !IsCacheName(bundleId)) return false;
    const std::string name = FileName(bundleId);
    const std::string path = (folder_->Root() / name).string();
    // The write replaces an older file in one step.
    const host::Status written = folder_->Write(name, bytes);
    if (!written) {
        xDebug::LogWarning("Failed To Save Data to: " + LoggedPath(path));
        xDebug::LogWarning("Error: " + written.Error());
        return false;
    }
    xDebug::Log("Saved Data to: " + LoggedPath(path));
    return true;
}

std::optional<std::string> IconCache::loadIconImageData(std::string_view bundleId) const {
    // The name is checked before Exists, so an unfit id never reaches the folder. A missing file
    // is an ordinary case and is logged without a warning.
    if (!folder_ || !IsCacheName(bundleId) || !folder_->Exists(FileName(bundleId))) {
        xDebug::Log("File does not exist");
        return std::nullopt;
    }
    const std::string name = FileName(bundleId);
    const std::string path = (folder_->Root() / name).string();
    host::Result<std::string> bytes = folder_->Read(name, kMaxIconBytes);
    if (!bytes) {
        xDebug::LogWarning("Failed To Load Data from: " + LoggedPath(path));
        xDebug::LogWarning("Error: " + bytes.Error());
        return std::nullopt;
    }
    xDebug::Log("Loaded Data from: " + LoggedPath(path));
    return std::move(bytes).Value();
}

}  // namespace Quorin::MiniAds
