#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "config/ConfigGame.h"
#include "config/ConfigGameLoader.h"
#include "config/GameManager.h"
#include "host/audio/SilentAudio.h"
#include "host/scene/Node.h"
#include "localization/ConfiguredLanguages.h"
#include "localization/LocalizationManager.h"
#include "localization/SystemLanguage.h"
#include "sound/SoundConstanceId.h"
#include "sound/SoundManager.h"

namespace xqtest {

// The managers the game's screens use, made as the game makes them, for headless tests: the
// game configuration of the assets (its bot table installed), the texts of the assets in a
// chosen language, and the sound manager on a silent audio that knows every clip of the game.
// Tests that need XQ_ASSET_DIR define it, as every test program does.
struct GameManagers {
    // Teaches the audio every clip of the game, each half a second long; gives their names.
    static std::vector<std::string> AddGameClips(host::SilentAudio& audio) {
        const auto& clips = Quorin::MiniSound::SoundConstanceId::kAllClips;
        std::vector<std::string> names(clips.begin(), clips.end());
        for (const std::string& clip : names)
            audio.AddClip(clip, 0.5);
        return names;
    }

    // The bootstrap object with the assets' configuration, changed by `edit` first when given.
    static GameManager& AddGameManager(
        host::Node& managers, Config::ConfigGame::RemoteValuesSource remote = {},
        const std::function<void(Config::ConfigGameData&)>& edit = {}) {
        Config::ConfigGameData data =
            Config::ConfigGameLoader::LoadFile(std::string(XQ_ASSET_DIR) + "/config/game.json");
        if (edit) edit(data);
        GameManager& gameManager =
            managers.CreateChild("GameManager")
                .AddComponent<GameManager>(Config::ConfigGame(std::move(data), std::move(remote)),
                                           nullptr, [] { return std::string("test-device"); });
        gameManager.ConfigGame().OnLoadingDone();
        return gameManager;
    }

    // The localisation manager with the assets' languages, `language` chosen.
    static Quorin::MiniLocalization::LocalizationManager& AddLocalization(
        host::Node& managers, Quorin::MiniLocalization::SystemLanguage language =
                                  Quorin::MiniLocalization::SystemLanguage::English) {
        auto languages = Quorin::MiniLocalization::ConfiguredLanguages::Load(
            std::string(XQ_ASSET_DIR) + "/localization");
        auto& manager = managers.CreateChild("LocalizationManager")
                            .AddComponent<Quorin::MiniLocalization::LocalizationManager>(
                                std::move(languages).Value());
        Quorin::MiniLocalization::LocalizationManager::ChooseLanguage(static_cast<int>(language));
        return manager;
    }

    // The sound manager on `audio`, which learns the game's clips.
    static Quorin::MiniSound::SoundManager& AddSound(host::Node& managers,
                                                     host::SilentAudio& audio) {
        std::vector<std::string> clips = AddGameClips(audio);
        return managers.CreateChild("SoundManager")
            .AddComponent<Quorin::MiniSound::SoundManager>(audio, std::move(clips));
    }
};

}  // namespace xqtest
