#include "host/storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace host {
namespace {

std::string ErrnoText(const std::string& what, const std::filesystem::path& file) {
    return what + " " + file.string() + ": " + std::generic_category().message(errno);
}

// Closes a descriptor when it goes out of scope.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int Get() const { return fd_; }
    // Closes now and reports whether the close succeeded (it can report a failed write).
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

  private:
    int fd_;
};

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool ReadAll(int fd, std::string& out, std::size_t maxBytes) {
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) return true;
        if (out.size() + static_cast<std::size_t>(got) > maxBytes) {
            errno = EFBIG;
            return false;
        }
        out.append(buffer, static_cast<std::size_t>(got));
    }
}

// Makes the rename itself durable by flushing the directory that holds the file.
void SyncDirectory(const std::filesystem::path& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::filesystem::path DirectoryOf(const std::filesystem::path& file) {
    const auto parent = file.parent_path();
    return parent.empty() ? std::filesystem::path(".") : parent;
}

}  // namespace

Result<std::string> AtomicFile::Read(const std::filesystem::path& file, std::size_t maxBytes) {
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY));
    if (fd.Get() < 0) return Result<std::string>::Fail(ErrnoText("cannot open", file));
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) {
        return Result<std::string>::Fail(ErrnoText("cannot inspect", file));
    }
    if (!S_ISREG(info.st_mode)) {
        return Result<std::string>::Fail("not a regular file: " + file.string());
    }
    if (static_cast<std::size_t>(info.st_size) > maxBytes) {
        return Result<std::string>::Fail("file too large: " + file.string());
    }
    std::string content;
    content.reserve(static_cast<std::size_t>(info.st_size));
    if (!ReadAll(fd.Get(), content, maxBytes)) {
        return Result<std::string>::Fail(ErrnoText("cannot read", file));
    }
    return Result<std::string>::Ok(std::move(content));
}

Status AtomicFile::Write(const std::filesystem::path& file, std::string_view bytes, mode_t mode) {
    if (file.filename().empty()) return Status::Fail("no file name in " + file.string());
    const std::filesystem::path directory = DirectoryOf(file);
    // A short fixed name, so a target name of the longest allowed length still works.
    std::string temp = (directory / ".xq-write-XXXXXX").string();
    FileDescriptor fd(::mkostemp(temp.data(), O_CLOEXEC));
    if (fd.Get() < 0) return Status::Fail(ErrnoText("cannot create a file in", directory));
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

}  // namespace host
