/*
 * Reads through Helper::RegularFile and turns the outcome into a Result, moving either the error
 * text or the bytes into it.
 */
#include "host/storage/TextFile.h"

#include "helper/RegularFile.h"

namespace host {

Result<std::string> ReadTextFile(const std::filesystem::path& file, std::size_t maxBytes) {
    Helper::RegularFile::Contents read = Helper::RegularFile::Read(file.string(), maxBytes);
    if (!read.Ok()) return Result<std::string>::Fail(std::move(read.error));
    return Result<std::string>::Ok(std::move(read.bytes));
}

}  // namespace host
