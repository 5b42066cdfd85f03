#pragma once

#include <filesystem>
#include <string>

#include "host/core/Result.h"

namespace host {

// The whole content of a file, as bytes; the error says "cannot be opened" or "cannot be read"
// after the path.
Result<std::string> ReadTextFile(const std::filesystem::path& file);

}  // namespace host
