/*
 * Derives the asset folder from the program's own path; the error_code overload turns a failed
 * read into the relative fallback, not an exception.
 */
#include "host/sdl/AssetFolder.h"

#include <system_error>

namespace host::sdl {

std::filesystem::path AssetFolder::Root() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || program.empty()) return std::filesystem::path("assets");
    return program.parent_path() / "assets";
}

}  // namespace host::sdl
