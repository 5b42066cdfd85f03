#include "host/sdl/AssetFolder.h"

#include "helper/AssetFolderSearch.h"

namespace host::sdl {

// Every asset folder holds the bot table; the game reads it at its start.
std::filesystem::path AssetFolder::Root() {
    return Helper::AssetFolderSearch::ForThisProgram("bots.json");
}

}  // namespace host::sdl
