#pragma once

#include <chrono>
#include <filesystem>

#include "host/core/Result.h"

namespace host {

// Keeps a file that could not be used: renames it to "<name>.corrupt-<UTC time>" beside
// itself, so a fresh file can take its place and nothing written before is thrown away.
class CorruptFile {
  public:
    // Renames the file and answers the new path; a number is added when that name is taken.
    static Result<std::filesystem::path> MoveAside(
        const std::filesystem::path& file,
        std::chrono::system_clock::time_point now = std::chrono::system_clock::now());

    // The first name tried for a file moved aside at the given time.
    static std::filesystem::path AsideName(const std::filesystem::path& file,
                                           std::chrono::system_clock::time_point now);
};

}  // namespace host
