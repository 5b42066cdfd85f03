#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "host/core/Result.h"

namespace host {

// Text assets and documents (configuration, language files, bundled values) are far below this;
// a file beyond it is refused rather than read whole.
inline constexpr std::size_t kMaxTextFileBytes = 4u * 1024u * 1024u;

// The whole content of a regular file, as bytes. The error names the file and says what is
// wrong: "cannot be opened" (with the system's reason), "not a regular file" (a FIFO, a device
// or a folder, which are never waited on), "too large (more than the N bytes
// allowed)" or "cannot be read".
Result<std::string> ReadTextFile(const std::filesystem::path& file,
                                 std::size_t maxBytes = kMaxTextFileBytes);

}  // namespace host
