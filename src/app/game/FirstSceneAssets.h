#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "config/ConfigGameData.h"
#include "host/core/Result.h"
#include "localization/LocalizationLanguageItem.h"
#include "services/BundledRemoteValues.h"

namespace app::game {

// Everything the first scene's managers read from the asset folder, read and checked before any
// manager is made, so a broken asset stops the start with a message and leaves the scene alone.
//   config/game.json (and the bot table it names)   the game configuration
//   remote-config.json                               the bundled remote values
//   localization/<language>.xml                      the configured languages
struct FirstSceneAssets {
    Config::ConfigGameData config;
    std::unique_ptr<BundledRemoteValues> remoteValues;
    std::vector<Quorin::MiniLocalization::Core::LocalizationLanguageItem> languages;

    // The assets of `folder`; the error names the file and what is wrong with it.
    static host::Result<FirstSceneAssets> Load(const std::filesystem::path& folder);
};

}  // namespace app::game
