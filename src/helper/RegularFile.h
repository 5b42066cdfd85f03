#pragma once

#include <cstddef>
#include <string>

namespace Helper {

// Reads a whole regular file without ever blocking on what the name turns out to be: the file
// is opened non-blocking (a FIFO or a device cannot hold the open), checked on the opened
// descriptor to be a regular file (no window between a check and the open) and read up to a
// cap, so an endless or growing file stops at the cap instead of filling the memory.
class RegularFile {
  public:
    // Why a read gave no content.
    enum class Problem {
        None,
        Missing,     // nothing of that name (ENOENT, or a folder on the way that is not one)
        Denied,      // the file or a folder on the way may not be read (EACCES, EPERM)
        NotRegular,  // a folder, FIFO, socket or device
        TooLarge,    // more bytes than the caller allows
        Failed,      // any other error of the system (EIO, too many open files, ...)
    };

    // What a read gave: the bytes, or the problem with an error text that names the file.
    struct Contents {
        Problem problem = Problem::None;
        std::string bytes;
        std::string error;
        bool Ok() const { return problem == Problem::None; }
    };

    // Opens the file the way Read does; a seam for tests, which inject errors of the system.
    using Opener = int (*)(const char* path);

    // The whole file, at most maxBytes of it.
    static Contents Read(const std::string& path, std::size_t maxBytes);
    static Contents Read(const std::string& path, std::size_t maxBytes, Opener open);

    // The descriptor Read works on: opened read-only, non-blocking, close-on-exec, no
    // controlling terminal; -1 with errno set on failure.
    static int OpenNonBlocking(const char* path);

    // The problem an errno of open() stands for.
    static Problem ProblemOf(int error);
};

}  // namespace Helper
