#pragma once

#include <cstddef>
#include <filesystem>
#include <string_view>

#include "host/core/Result.h"

namespace app::game {

// A text file lines are appended to that never grows past its cap: when a line would take it
// past the cap the file is first renamed to "<file>.1" (replacing the one there) and started
// afresh, so the log keeps at most two files of at most capBytes each, the older one ending
// with the ".1". A line longer than the cap is cut to it (it then ends with a newline).
//
// The file is opened on the first line, created readable by its owner only (0600); a symbolic
// link or anything but a regular file in its place is refused. When another program (a second
// game) renames or removes it meanwhile, the next line goes to a fresh file of that name.
class RotatingLogFile {
  public:
    // capBytes below kMinCapBytes is raised to it.
    static constexpr std::size_t kMinCapBytes = 64;

    RotatingLogFile(std::filesystem::path file, std::size_t capBytes);
    ~RotatingLogFile();
    RotatingLogFile(const RotatingLogFile&) = delete;
    RotatingLogFile& operator=(const RotatingLogFile&) = delete;

    const std::filesystem::path& File() const { return file_; }
    std::filesystem::path RotatedFile() const;
    std::size_t CapBytes() const { return capBytes_; }

    // Opens the file when it is not open yet (a line then needs no new open).
    host::Status Open();
    // Appends the line (which should end with a newline). The error names the file and gives
    // the system's reason; nothing is thrown for a failure of the system.
    host::Status Append(std::string_view line);

  private:
    host::Status OpenNamed();
    host::Status EnsureOpenOnTheName();
    host::Status Rotate();
    host::Status WriteAll(std::string_view bytes);
    void Close();
    host::Status Failure(std::string_view what, int error) const;

    std::filesystem::path file_;
    std::size_t capBytes_;
    int fd_ = -1;
};

}  // namespace app::game
