#include "host/storage/TextFile.h"

#include <fstream>
#include <sstream>

namespace host {

Result<std::string> ReadTextFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return Result<std::string>::Fail(file.string() + ": cannot be opened");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) return Result<std::string>::Fail(file.string() + ": cannot be read");
    return Result<std::string>::Ok(bytes.str());
}

}  // namespace host
