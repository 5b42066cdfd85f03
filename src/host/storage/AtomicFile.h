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
    static Status Write(const std::filesystem::path& file, std::string_view bytes,
                        mode_t mode = 0600);
};

}  // namespace host
