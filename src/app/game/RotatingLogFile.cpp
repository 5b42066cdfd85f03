/*
 * Appends lines to a size-capped file through one descriptor that stays open between calls. Append
 * cuts an overlong line, checks that the descriptor still matches the name, measures the file,
 * rotates it when the line would not fit, and then writes. The first step that fails ends the
 * append with its status. A failed open leaves no descriptor behind, so the next Append tries the
 * open again.
 */
#include "app/game/RotatingLogFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
#include <system_error>

namespace app::game {
namespace {

// Inode numbers are unique only within one device, so both must match.
bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

RotatingLogFile::RotatingLogFile(std::filesystem::path file, std::size_t capBytes)
    : file_(std::move(file)), capBytes_(std::max(capBytes, kMinCapBytes)) {}

RotatingLogFile::~RotatingLogFile() {
    Close();
}

std::filesystem::path RotatingLogFile::RotatedFile() const {
    std::filesystem::path rotated = file_;
    // Extends the file name itself, where /= would add a path component: "game.log" becomes
    // "game.log.1".
    rotated += ".1";
    return rotated;
}

host::Status RotatingLogFile::Failure(std::string_view what, int error) const {
    return host::Status::Fail("log file " + file_.string() + ": " + std::string(what) + " (" +
                              std::generic_category().message(error) + ")");
}

void RotatingLogFile::Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

host::Status RotatingLogFile::Open() {
    return fd_ >= 0 ? host::Status::Ok() : OpenNamed();
}

host::Status RotatingLogFile::OpenNamed() {
    // Closing first means every failure below leaves fd_ at -1.
    Close();
    // Non-blocking, so a FIFO put in its place cannot hold the game; a regular file ignores it.
    const int fd = ::open(
        file_.c_str(),
        O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK, 0600);
    if (fd < 0) return Failure("cannot be opened", errno);
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        // The close below may overwrite errno, so the reason is saved before it.
        const int error = errno;
        ::close(fd);
        return Failure("cannot be inspected", error);
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        return host::Status::Fail("log file " + file_.string() + ": not a regular file");
    }
    fd_ = fd;
    return host::Status::Ok();
}

// Opens the file again when the name no longer leads to the open one (renamed or removed by
// someone else), so lines never go to a file nobody looks at.
host::Status RotatingLogFile::EnsureOpenOnTheName() {
    if (fd_ < 0) return OpenNamed();
    struct stat open {};
    struct stat named {};
    // lstat does not follow a symbolic link, so a link put in the file's place counts as a
    // mismatch even when it leads to the open file, and the reopen then refuses it.
    if (::fstat(fd_, &open) == 0 && ::lstat(file_.c_str(), &named) == 0 && SameFile(open, named))
        return host::Status::Ok();
    return OpenNamed();
}

host::Status RotatingLogFile::Rotate() {
    if (::rename(file_.c_str(), RotatedFile().c_str()) != 0) {
        return Failure("cannot be moved to " + RotatedFile().filename().string(), errno);
    }
    // After the rename fd_ still refers to the moved file; reopening by name creates the new one.
    return OpenNamed();
}

host::Status RotatingLogFile::WriteAll(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        // A write of zero bytes sets no errno, so EIO is reported instead of looping forever.
        if (written <= 0) return Failure("cannot be written", written < 0 ? errno : EIO);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return host::Status::Ok();
}

host::Status RotatingLogFile::Append(std::string_view line) {
    if (line.empty()) return host::Status::Ok();
    // Declared out here because `line` may view it until the final write. With a cap of 64, a line
    // of 100 bytes becomes its first 63 and a newline.
    std::string cut;
    if (line.size() > capBytes_) {
        cut.assign(line.substr(0, capBytes_ - 1));
        cut += '\n';
        line = cut;
    }
    if (host::Status opened = EnsureOpenOnTheName(); !opened) return opened;
    struct stat info {};
    if (::fstat(fd_, &info) != 0) return Failure("cannot be inspected", errno);
    // Measured each time: another game may be appending to the same file.
    const auto size = static_cast<std::size_t>(info.st_size);
    // With a cap of 100, a file of 60 bytes takes a line of 40 but is rotated for one of 41. An
    // empty file is never rotated, so it cannot replace the older log.
    if (size > 0 && size + line.size() > capBytes_) {
        if (host::Status rotated = Rotate(); !rotated) return rotated;
    }
    return WriteAll(line);
}

}  // namespace app::game
