#include "app/game/FirstScene.h"

#include <memory>
#include <utility>

#include "app/game/FirstSceneAssets.h"
#include "app/game/GameStores.h"
#include "config/ConfigGame.h"
#include "config/DataCenter.h"
#include "currency/CurrencyEffectManager.h"
#include "localization/LocalizationManager.h"
#include "screens/SplashLayout.h"
#include "services/AnalyticsManager.h"
#include "services/AnalyticsSetup.h"
#include "services/HostedServiceHooks.h"
#include "services/MiniAds.h"
#include "services/SocialManager.h"
#include "sound/SoundConstanceId.h"
#include "sound/SoundManager.h"
#include "ui/UIManagerSettings.h"

namespace app::game {
namespace {

using Quorin::MiniSound::SoundConstanceId;

template <class T, class... Args>
T* AddManager(host::Node& managers, std::string name, Args&&... args) {
    managers.CreateChild(std::move(name)).AddComponent<T>(std::forward<Args>(args)...);
    return T::Instance();
}

GameManager* AddGameManager(host::Node& managers, Config::ConfigGameData config,
                            FirstSceneSetup& setup) {
    host::Node& node = managers.CreateChild("GameManager");
    auto& dataCenter = node.AddComponent<Common::DataCenter>();
    // The configuration and the bootstrap object reach the services above them through hooks.
    node.AddComponent<GameManager>(
        Config::ConfigGame(std::move(config), HostedServiceHooks::RemoteValues()), &dataCenter,
        std::move(setup.deviceId), std::move(setup.applyPolicy),
        HostedServiceHooks::ForGameManager());
    return GameManager::Instance();
}

// The hosted services' addresses come from the game configuration; an empty one stays local.
AnalyticsSetup ServiceSetup(FirstSceneAssets& assets, const FirstSceneSetup& setup) {
    AnalyticsSetup services;
    services.bundledValues = std::move(assets.remoteValues);
    services.uploadUrl = assets.config.analyticsUploadUrl;
    services.remoteConfigUrl = assets.config.remoteConfigUrl;
    if (!setup.dataDirectory.empty())
        services.outboxFile = (setup.dataDirectory / GameStores::kOutboxName).string();
    return services;
}

// The platform's part of the cross-promotion settings, with the configured server.
Quorin::MiniAds::MiniAdsSettings MiniAdsSetup(const FirstSceneAssets& assets,
                                              const FirstSceneSetup& setup) {
    Quorin::MiniAds::MiniAdsSettings settings = setup.miniAds;
    settings.baseUrl = assets.config.miniAdsServer;
    settings.apiKey = assets.config.miniAdsApiKey;
    return settings;
}

Quorin::MiniPopup::UIManagerSettings ScreenSettings(FirstSceneSetup& setup) {
    Quorin::MiniPopup::UIManagerSettings settings;
    settings.popupTemplates = std::move(setup.popupTemplates);
    settings.popupTemplates.push_back(screens::SplashLayout::Make());
    settings.viewTemplates = std::move(setup.viewTemplates);
    settings.showSplashOnInit = true;
    return settings;
}

}  // namespace

std::vector<std::string> FirstScene::SoundClips() {
    return {SoundConstanceId::kAllClips.begin(), SoundConstanceId::kAllClips.end()};
}

host::Result<FirstSceneObjects> FirstScene::Build(host::Node& root, host::Audio& audio,
                                                  FirstSceneSetup setup) {
    host::Result<FirstSceneAssets> loaded = FirstSceneAssets::Load(setup.assetFolder);
    if (!loaded) return host::Result<FirstSceneObjects>::Fail(loaded.Error());
    FirstSceneAssets assets = std::move(loaded).Value();

    FirstSceneObjects made;
    host::Node& managers = root.CreateChild("Managers");
    // The remote values first: the bootstrap object hands the device id to analytics.
    made.analytics =
        AddManager<AnalyticsManager>(managers, "AnalyticsManager", ServiceSetup(assets, setup));
    // Asked for its first refresh by the bootstrap object before the first frame.
    made.miniAds =
        AddManager<Quorin::MiniAds::MiniAds>(managers, "MiniAds", MiniAdsSetup(assets, setup));
    made.gameManager = AddGameManager(managers, std::move(assets.config), setup);
    made.localization = AddManager<Quorin::MiniLocalization::LocalizationManager>(
        managers, "LocalizationManager", std::move(assets.languages));
    made.sound =
        AddManager<Quorin::MiniSound::SoundManager>(managers, "SoundManager", audio, SoundClips());
    // Follows the player record of the bootstrap object, so it comes after it.
    // The arguments are spelled out: clang 14 emits no constructor of the templates array when
    // it is only reached through the default argument.
    made.currency = AddManager<Quorin::MiniUI::CurrencyEffectManager>(
        managers, "CurrencyEffectManager", Quorin::MiniUI::CurrencyIconPool::Templates{},
        Quorin::MiniUI::CurrencyEffectManager::CurrencySource{});
    // Reports the start's activation to the social platform (the desktop's own client).
    made.social = AddManager<SocialManager>(managers, "SocialManager");
    // Last: its start shows the splash, whose steps use every manager above.
    made.ui = Quorin::MiniPopup::StandardUI::Install(root, ScreenSettings(setup));
    return host::Result<FirstSceneObjects>::Ok(made);
}

}  // namespace app::game
