#include "app/game/FirstSceneAssets.h"

#include <exception>
#include <utility>

#include "config/ConfigGameLoader.h"
#include "localization/ConfiguredLanguages.h"

namespace app::game {

host::Result<FirstSceneAssets> FirstSceneAssets::Load(const std::filesystem::path& folder) {
    using Loaded = host::Result<FirstSceneAssets>;
    FirstSceneAssets assets;
    try {
        assets.config = Config::ConfigGameLoader::LoadFile(folder / "config" / "game.json");
        assets.remoteValues = std::make_unique<BundledRemoteValues>(
            BundledRemoteValues::FromFile(folder / "remote-config.json"));
    } catch (const std::exception& error) {
        // ConfigError and RemoteValuesError name the file and member; anything else (a file
        // system error) still ends the start cleanly.
        return Loaded::Fail(error.what());
    }
    auto languages = Quorin::MiniLocalization::ConfiguredLanguages::Load(folder / "localization");
    if (!languages) return Loaded::Fail(languages.Error());
    assets.languages = std::move(languages).Value();
    return Loaded::Ok(std::move(assets));
}

}  // namespace app::game
