#include "host/storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "helper/FileDescriptor.h"
#include "helper/RegularFile.h"

namespace host {
namespace {

std::string ErrnoText(const std::string& what, const std::filesystem::path& file) {
    return what + " " + file.string() + ": " + std::generic_category().message(errno);
}

using Helper::FileDescriptor;

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Makes the rename itself durable by flushing the directory that holds the file.
void SyncDirectory(const std::filesystem::path& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

constexpr std::string_view kTemporaryPrefix = ".xq-write-";
// mkstemp replaces this many X with letters and digits.
constexpr std::size_t kTemporarySuffixLength = 6;

bool IsLetterOrDigit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// Whether the descriptor and the name still refer to the same file.
bool SameFile(int fd, const std::filesystem::path& path) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::lstat(path.c_str(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// Removes one temporary file when it is a regular file that no write holds. Answers false
// (with errno) only when the removal itself failed.
bool RemoveIfStale(const std::filesystem::path& path, bool& removed) {
    removed = false;
    const FileDescriptor fd(
        ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY));
    if (fd.Get() < 0) return true;  // gone already, a link, or not ours to open
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode)) return true;
    if (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) return true;  // a live write holds it
    if (!SameFile(fd.Get(), path)) return true;
    if (::unlink(path.c_str()) != 0) return errno == ENOENT;
    removed = true;
    return true;
}

std::filesystem::path DirectoryOf(const std::filesystem::path& file) {
    const auto parent = file.parent_path();
    return parent.empty() ? std::filesystem::path(".") : parent;
}

}  // namespace

Result<std::string> AtomicFile::Read(const std::filesystem::path& file, std::size_t maxBytes) {
    Helper::RegularFile::Contents read = Helper::RegularFile::Read(file.string(), maxBytes);
    if (!read.Ok()) return Result<std::string>::Fail(std::move(read.error));
    return Result<std::string>::Ok(std::move(read.bytes));
}

Status AtomicFile::Write(const std::filesystem::path& file, std::string_view bytes, mode_t mode) {
    if (file.filename().empty()) return Status::Fail("no file name in " + file.string());
    const std::filesystem::path directory = DirectoryOf(file);
    // A short fixed name, so a target name of the longest allowed length still works.
    std::string temp = (directory / (std::string(kTemporaryPrefix) + "XXXXXX")).string();
    FileDescriptor fd(::mkostemp(temp.data(), O_CLOEXEC));
    if (fd.Get() < 0) return Status::Fail(ErrnoText("cannot create a file in", directory));
    // The lock lives on a second descriptor of the same open file, so it outlasts the close
    // below (which must come first, as it can report a failed write) until after the rename.
    ::flock(fd.Get(), LOCK_EX);
    const FileDescriptor lock(::fcntl(fd.Get(), F_DUPFD_CLOEXEC, 0));
    const bool written = ::fchmod(fd.Get(), mode) == 0 && WriteAll(fd.Get(), bytes) &&
                         ::fsync(fd.Get()) == 0 && fd.Close();
    if (!written || ::rename(temp.c_str(), file.c_str()) != 0) {
        const std::string error = ErrnoText("cannot write", file);
        ::unlink(temp.c_str());
        return Status::Fail(error);
    }
    SyncDirectory(directory);
    return Status::Ok();
}

bool AtomicFile::IsTemporaryName(std::string_view name) {
    if (name.size() != kTemporaryPrefix.size() + kTemporarySuffixLength) return false;
    if (name.substr(0, kTemporaryPrefix.size()) != kTemporaryPrefix) return false;
    const std::string_view suffix = name.substr(kTemporaryPrefix.size());
    return std::all_of(suffix.begin(), suffix.end(), IsLetterOrDigit);
}

Result<std::size_t> AtomicFile::RemoveStaleWrites(const std::filesystem::path& directory) {
    std::error_code error;
    std::filesystem::directory_iterator entries(directory, error);
    if (error) {
        return Result<std::size_t>::Fail("cannot list " + directory.string() + ": " +
                                         error.message());
    }
    std::size_t count = 0;
    for (; entries != std::filesystem::directory_iterator(); entries.increment(error)) {
        const std::filesystem::path& path = entries->path();
        if (!IsTemporaryName(path.filename().string())) continue;
        bool removed = false;
        if (!RemoveIfStale(path, removed)) {
            return Result<std::size_t>::Fail(ErrnoText("cannot remove", path));
        }
        if (removed) ++count;
    }
    if (error) {
        return Result<std::size_t>::Fail("cannot list " + directory.string() + ": " +
                                         error.message());
    }
    return Result<std::size_t>::Ok(count);
}

}  // namespace host
