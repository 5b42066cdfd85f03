/*
 * Opens a path, checks the descriptor with fstat and reads its bytes up to a cap, turning each
 * failure into a Problem with a text that starts with the path. The size is tested twice, once as
 * reported and once as the bytes arrive, and both tests end in the same TooLarge result. System
 * errors travel through errno from the failing call to the place that builds the text.
 */
#include "helper/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "helper/FileDescriptor.h"

namespace Helper {
namespace {

std::string ErrnoText(int error) {
    return std::generic_category().message(error);
}

RegularFile::Contents Fail(RegularFile::Problem problem, std::string error) {
    RegularFile::Contents contents;
    contents.problem = problem;
    contents.error = std::move(error);
    return contents;
}

// Reads to the end, failing with EFBIG as soon as more than maxBytes arrive: the file may grow
// while it is read, so the size seen before is not trusted.
bool ReadAll(int fd, std::string& out, std::size_t maxBytes) {
    char buffer[16384];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        // A signal interrupted the call before it read a byte, so the read is repeated.
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) return true;
        // The string starts empty and never exceeds maxBytes, so the subtraction cannot wrap: with
        // maxBytes 10 and 8 bytes held, a read of 2 is kept and one of 3 fails.
        if (static_cast<std::size_t>(got) > maxBytes - out.size()) {
            // The read itself succeeded, so errno is set by hand to let Read tell the cap from a
            // system error.
            errno = EFBIG;
            return false;
        }
        out.append(buffer, static_cast<std::size_t>(got));
    }
}

std::string TooLarge(const std::string& path, std::size_t maxBytes) {
    return path + ": too large (more than the " + std::to_string(maxBytes) + " bytes allowed)";
}

}  // namespace

RegularFile::Problem RegularFile::ProblemOf(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            return Problem::Missing;
        case EACCES:
        case EPERM:
            return Problem::Denied;
        default:
            return Problem::Failed;
    }
}

int RegularFile::OpenNonBlocking(const char* path) {
    return ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
}

RegularFile::Contents RegularFile::Read(const std::string& path, std::size_t maxBytes) {
    return Read(path, maxBytes, &OpenNonBlocking);
}

RegularFile::Contents RegularFile::Read(const std::string& path, std::size_t maxBytes,
                                        Opener open) {
    const FileDescriptor fd(open(path.c_str()));
    if (fd.Get() < 0) {
        // Copied first, since building the strings may change errno.
        const int error = errno;
        return Fail(ProblemOf(error), path + ": cannot be opened (" + ErrnoText(error) + ")");
    }
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) {
        const int error = errno;
        return Fail(Problem::Failed, path + ": cannot be inspected (" + ErrnoText(error) + ")");
    }
    if (!S_ISREG(info.st_mode)) return Fail(Problem::NotRegular, path + ": not a regular file");
    // Refuses a file already too large before memory is reserved for it; a size equal to maxBytes
    // passes.
    if (static_cast<std::size_t>(info.st_size) > maxBytes) {
        return Fail(Problem::TooLarge, TooLarge(path, maxBytes));
    }
    // A regular file never blocks; reads go back to the ordinary blocking kind all the same.
    const int flags = ::fcntl(fd.Get(), F_GETFL);
    if (flags >= 0) ::fcntl(fd.Get(), F_SETFL, flags & ~O_NONBLOCK);
    Contents contents;
    // The size only spares reallocations; the content is what ReadAll appends, so a file that
    // shrank gives fewer bytes.
    contents.bytes.reserve(static_cast<std::size_t>(info.st_size));
    if (!ReadAll(fd.Get(), contents.bytes, maxBytes)) {
        const int error = errno;
        if (error == EFBIG) return Fail(Problem::TooLarge, TooLarge(path, maxBytes));
        return Fail(Problem::Failed, path + ": cannot be read (" + ErrnoText(error) + ")");
    }
    return contents;
}

}  // namespace Helper
