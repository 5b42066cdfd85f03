/*
 * Creates a uniquely named directory on construction and deletes it on destruction, so the object
 * must outlive every use of its path.
 */
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

// A fresh directory under the system's temporary directory, removed with its content at the
// end of the test.
class TempDirectory {
  public:
    TempDirectory() {
        // mkdtemp replaces the X's in place, so pattern holds the real name afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "xq-host-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;
    ~TempDirectory() {
        std::error_code ignored;
        // Gives the owner full rights again in case a test took them away, as removal needs them.
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};
