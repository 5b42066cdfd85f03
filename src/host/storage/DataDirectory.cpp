/*
 * Resolves the user's data directory and turns plain names into paths inside it. Locating only
 * computes a path; directories are made by EnsureExists, which Write calls before it hands the
 * bytes to AtomicFile. The methods that take a file name go through PathOf first, so a name it
 * refuses fails before the disk is touched. Failures come back as a Result or Status, except in
 * Exists, which answers false.
 */
#include "host/storage/DataDirectory.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <vector>

namespace host {
namespace {

// An environment value counts only when it is an absolute path.
bool IsAbsolute(const char* value) {
    // An empty value fails here too, since its first character is the terminator.
    return value != nullptr && value[0] == '/';
}

// The home directory from the password database, for processes started without HOME.
std::string HomeFromPasswordDatabase() {
    // The strings in entry point into this buffer, so the directory is copied into the returned
    // string before the buffer goes. An entry that does not fit makes the lookup fail and the
    // answer empty.
    std::vector<char> buffer(16384);
    struct passwd entry {};
    struct passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 ||
        found == nullptr || found->pw_dir == nullptr) {
        return {};
    }
    return found->pw_dir;
}

Status CreateDirectories(const std::filesystem::path& directory) {
    std::vector<std::filesystem::path> missing;
    std::error_code error;
    for (auto path = directory; !path.empty() && !std::filesystem::exists(path, error);
         path = path.parent_path()) {
        missing.push_back(path);
        // The root is its own parent, so the walk would not end there without this.
        if (path == path.parent_path()) break;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it) {
        // Another process may create the directory between the check and this call, so EEXIST is
        // accepted; the test after the loop still refuses a file standing at the final path.
        if (::mkdir(it->c_str(), 0700) != 0 && errno != EEXIST) {
            return Status::Fail("cannot create directory " + it->string() + ": " +
                                std::generic_category().message(errno));
        }
    }
    if (!std::filesystem::is_directory(directory, error)) {
        return Status::Fail("not a directory: " + directory.string());
    }
    return Status::Ok();
}

}  // namespace

Result<std::filesystem::path> DataDirectory::Locate(const char* xdgDataHome, const char* home) {
    if (IsAbsolute(xdgDataHome)) {
        return Result<std::filesystem::path>::Ok(std::filesystem::path(xdgDataHome) /
                                                 kApplicationName);
    }
    if (IsAbsolute(home)) {
        return Result<std::filesystem::path>::Ok(std::filesystem::path(home) / ".local" / "share" /
                                                 kApplicationName);
    }
    return Result<std::filesystem::path>::Fail(
        "no data directory: neither XDG_DATA_HOME nor HOME is an absolute path");
}

Result<DataDirectory> DataDirectory::FromEnvironment() {
    const char* home = ::getenv("HOME");
    // home may point into this string, so it has to live until Locate has returned.
    const std::string passwordHome = IsAbsolute(home) ? std::string() : HomeFromPasswordDatabase();
    if (!passwordHome.empty()) home = passwordHome.c_str();
    auto root = Locate(::getenv("XDG_DATA_HOME"), home);
    if (!root) return Result<DataDirectory>::Fail(root.Error());
    return Result<DataDirectory>::Ok(DataDirectory(std::move(root).Value()));
}

bool DataDirectory::IsPlainName(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameLength || name == "." || name == "..") return false;
    for (const char c : name) {
        // A zero byte would end the path early in the C calls, so they would act on another name
        // than the one checked.
        if (c == '/' || c == '\0') return false;
    }
    return true;
}

Status DataDirectory::EnsureExists() const {
    return CreateDirectories(root_);
}

Result<DataDirectory> DataDirectory::Subdirectory(std::string_view name) const {
    auto path = PathOf(name);
    if (!path) return Result<DataDirectory>::Fail(path.Error());
    return Result<DataDirectory>::Ok(DataDirectory(std::move(path).Value()));
}

Result<std::filesystem::path> DataDirectory::PathOf(std::string_view name) const {
    if (!IsPlainName(name)) {
        return Result<std::filesystem::path>::Fail("not a plain file name: \"" + std::string(name) +
                                                   "\"");
    }
    return Result<std::filesystem::path>::Ok(root_ / std::string(name));
}

bool DataDirectory::Exists(std::string_view name) const {
    const auto path = PathOf(name);
    std::error_code error;
    // The error code overload keeps a failed lookup from throwing; it counts as not existing.
    return path && std::filesystem::is_regular_file(path.Value(), error);
}

Result<std::string> DataDirectory::Read(std::string_view name, std::size_t maxBytes) const {
    const auto path = PathOf(name);
    if (!path) return Result<std::string>::Fail(path.Error());
    return AtomicFile::Read(path.Value(), maxBytes);
}

Status DataDirectory::Write(std::string_view name, std::string_view bytes) const {
    const auto path = PathOf(name);
    if (!path) return Status::Fail(path.Error());
    // Comes after the name check, so a refused name creates no directories.
    if (const Status created = EnsureExists(); !created) return created;
    return AtomicFile::Write(path.Value(), bytes);
}

Status DataDirectory::Remove(std::string_view name) const {
    const auto path = PathOf(name);
    if (!path) return Status::Fail(path.Error());
    if (::unlink(path.Value().c_str()) != 0 && errno != ENOENT) {
        return Status::Fail("cannot remove " + path.Value().string() + ": " +
                            std::generic_category().message(errno));
    }
    return Status::Ok();
}

}  // namespace host
