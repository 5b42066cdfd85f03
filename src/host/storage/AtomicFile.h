#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "host/core/Result.h"

namespace host {

// Whole-file reads and crash-safe whole-file writes.
class AtomicFile {
  public:
    // Files larger than this are refused by Read unless the caller allows more.
    static constexpr std::size_t kDefaultMaxBytes = 64u * 1024u * 1024u;

    // Reads a regular file completely; fails for a missing file, a non-regular file or one
    // larger than maxBytes.
    static Result<std::string> Read(const std::filesystem::path& file,
                                    std::size_t maxBytes = kDefaultMaxBytes);

    // Replaces the file with the bytes: writes a temporary file beside it, flushes it to disk
    // and renames it over the target, so a reader sees either the old or the new content.
    // The temporary file (".xq-write-" and six letters or digits) is locked (flock) until it
    // is renamed, so RemoveStaleWrites can tell it from one an interrupted write left.
    static Status Write(const std::filesystem::path& file, std::string_view bytes,
                        mode_t mode = 0600);

    // Removes the temporary files interrupted writes left in the directory: regular files
    // (not links) with Write's name pattern that no write holds locked, in this process or
    // another. Answers how many were removed; the error names the first that could not be.
    static Result<std::size_t> RemoveStaleWrites(const std::filesystem::path& directory);

    // Whether the name has the pattern of Write's temporary files.
    static bool IsTemporaryName(std::string_view name);
};

}  // namespace host
