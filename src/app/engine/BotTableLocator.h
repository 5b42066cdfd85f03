#pragma once

#include <string>

namespace engine_cli {

// Finds the shipped bot table: bots.json in the program's asset folder (beside it in the build
// tree, or where it was installed; Helper::AssetFolderSearch), else the copy in the source tree
// the program was built from.
class BotTableLocator {
  public:
    static std::string path();
    // Installs the bot table into EngineCode unless one is installed; throws EngineError
    // naming the file when it cannot be read.
    static void ensureLoaded();
};

}  // namespace engine_cli
