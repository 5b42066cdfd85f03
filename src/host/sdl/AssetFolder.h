#pragma once

#include <filesystem>

namespace host::sdl {

// Where programs find their assets: the folder "assets" beside the running program
// (/proc/self/exe), wherever it is started from; the current folder's "assets" when the
// program's own path cannot be read.
class AssetFolder {
  public:
    static std::filesystem::path Root();
    static std::filesystem::path Sounds() { return Root() / "sounds"; }
};

}  // namespace host::sdl
