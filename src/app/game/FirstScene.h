#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "config/GameManager.h"
#include "host/audio/Audio.h"
#include "host/core/Result.h"
#include "host/scene/Node.h"
#include "host/scene/Template.h"
#include "services/MiniAdsSettings.h"
#include "ui/StandardUI.h"

class AnalyticsManager;
class SocialManager;

namespace Quorin::MiniAds {
class MiniAds;
}
namespace Quorin::MiniLocalization {
class LocalizationManager;
}
namespace Quorin::MiniSound {
class SoundManager;
}
namespace Quorin::MiniUI {
class CurrencyEffectManager;
}

namespace app::game {

// What the platform hands the first scene.
struct FirstSceneSetup {
    // The folder of config/game.json, remote-config.json and localization/.
    std::filesystem::path assetFolder;
    // The data directory (it exists): the analytics outbox lives there. Empty keeps the
    // outbox in memory for the run.
    std::filesystem::path dataDirectory;
    // What the cross-promotion manager gets from the platform (icon folder, decoder, picture
    // shelf); its server address and list name come from the game configuration.
    Quorin::MiniAds::MiniAdsSettings miniAds;
    // The device's unique identifier.
    GameManager::DeviceIdSource deviceId;
    // Applies the display policy before the first frame; may be empty.
    GameManager::PolicyHook applyPolicy;
    // Screens beside the splash and the standard dialogs, each named by its id.
    std::vector<host::Template> viewTemplates;
    std::vector<host::Template> popupTemplates;
};

// The managers the first scene made.
struct FirstSceneObjects {
    AnalyticsManager* analytics = nullptr;
    Quorin::MiniAds::MiniAds* miniAds = nullptr;
    SocialManager* social = nullptr;
    GameManager* gameManager = nullptr;
    Quorin::MiniLocalization::LocalizationManager* localization = nullptr;
    Quorin::MiniSound::SoundManager* sound = nullptr;
    Quorin::MiniUI::CurrencyEffectManager* currency = nullptr;
    Quorin::MiniPopup::StandardUIObjects ui;
};

// The game's first scene: the manager objects, made in the order the start needs them, and the
// screens. Under `root`: "Managers" (one node per manager: AnalyticsManager, MiniAds,
// GameManager with its DataCenter, LocalizationManager, SoundManager, CurrencyEffectManager,
// SocialManager),
// then what StandardUI::Install puts there ("Screens" with the UIManager and every view and
// popup, the overlays). The view and popup manager comes last: its start hides everything and
// shows the splash, which runs the rest of the start (Sequence in UISplashScreenPopup).
class FirstScene {
  public:
    // The clip names the sound manager may play (SoundConstanceId::kAllClips).
    static std::vector<std::string> SoundClips();

    // Reads the assets, then makes the managers and the screens. When an asset cannot be used
    // the error names it and nothing is added to `root`. `audio` must outlive the scene.
    static host::Result<FirstSceneObjects> Build(host::Node& root, host::Audio& audio,
                                                 FirstSceneSetup setup);
};

}  // namespace app::game
