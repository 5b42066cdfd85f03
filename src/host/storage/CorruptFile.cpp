/*
 * Renames an unusable file to a free name in the same directory, so no bytes are copied. MoveAside
 * starts from AsideName, which is exact to the second, and adds a counter while the name is taken.
 */
#include "host/storage/CorruptFile.h"

#include <stdio.h>
#include <sys/stat.h>

#include <cerrno>
#include <ctime>
#include <string>
#include <system_error>

namespace host {
namespace {

constexpr int kMaxAttempts = 100;

// Uses lstat, so a dangling link counts as taken too.
bool Exists(const std::filesystem::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

}  // namespace

std::filesystem::path CorruptFile::AsideName(const std::filesystem::path& file,
                                             std::chrono::system_clock::time_point now) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    ::gmtime_r(&seconds, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
    return file.string() + ".corrupt-" + stamp;
}

Result<std::filesystem::path> CorruptFile::MoveAside(const std::filesystem::path& file,
                                                     std::chrono::system_clock::time_point now) {
    const std::filesystem::path first = AsideName(file, now);
    for (int attempt = 1; attempt <= kMaxAttempts; ++attempt) {
        const std::filesystem::path target =
            attempt == 1 ? first
                         : std::filesystem::path(first.string() + "-" + std::to_string(attempt));
        // rename would silently replace an existing target; a second file moved aside within one
        // second gets "-2" instead.
        if (Exists(target)) continue;
        if (::rename(file.c_str(), target.c_str()) == 0) {
            return Result<std::filesystem::path>::Ok(target);
        }
        // Only a taken name leads to another attempt; a failed rename ends the search.
        return Result<std::filesystem::path>::Fail("cannot rename " + file.string() + ": " +
                                                   std::generic_category().message(errno));
    }
    return Result<std::filesystem::path>::Fail("too many files already moved aside beside " +
                                               file.string());
}

}  // namespace host
