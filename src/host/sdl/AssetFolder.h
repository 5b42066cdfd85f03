#pragma once

#include <filesystem>

namespace host::sdl {

// Where programs find their assets, wherever they are started from: the folder "assets"
// beside the running program (the build tree), else share/xiangqi beside its folder or under
// the configured prefix (an installed program; Helper::AssetFolderSearch); the current
// folder's "assets" when the program's own path cannot be read.
class AssetFolder {
  public:
    static std::filesystem::path Root();
    static std::filesystem::path Sounds() { return Root() / "sounds"; }
};

}  // namespace host::sdl
