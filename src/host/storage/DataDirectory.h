#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "host/core/Result.h"
#include "host/storage/AtomicFile.h"

namespace host {

// The game's directory for its own files: $XDG_DATA_HOME/xiangqi, or ~/.local/share/xiangqi
// when XDG_DATA_HOME is unset, empty or not absolute. Directories are created on first write.
// Every file is addressed by a plain name (no "/", not "." or ".."), so nothing escapes it.
class DataDirectory {
  public:
    static constexpr const char* kApplicationName = "xiangqi";
    // Longest file name most file systems accept.
    static constexpr std::size_t kMaxNameLength = 255;

    explicit DataDirectory(std::filesystem::path root) : root_(std::move(root)) {}

    // The directory for this user, from the environment (and the password database when HOME
    // is unset).
    static Result<DataDirectory> FromEnvironment();

    // The directory for the given XDG_DATA_HOME and HOME values (either may be null).
    static Result<std::filesystem::path> Locate(const char* xdgDataHome, const char* home);

    // Whether the name is a plain file name that stays inside its directory.
    static bool IsPlainName(std::string_view name);

    const std::filesystem::path& Root() const { return root_; }

    // Creates the directory (and its parents) when missing; the new ones are private (0700).
    Status EnsureExists() const;

    // A directory inside this one, such as the icon cache; created on its first write.
    Result<DataDirectory> Subdirectory(std::string_view name) const;

    // The path of a file in this directory, or an error for a name that is not plain.
    Result<std::filesystem::path> PathOf(std::string_view name) const;

    bool Exists(std::string_view name) const;
    Result<std::string> Read(std::string_view name,
                             std::size_t maxBytes = AtomicFile::kDefaultMaxBytes) const;
    // Replaces the whole file atomically, creating the directory when needed.
    Status Write(std::string_view name, std::string_view bytes) const;
    // Removes the file; removing a missing file succeeds.
    Status Remove(std::string_view name) const;

  private:
    std::filesystem::path root_;
};

}  // namespace host
