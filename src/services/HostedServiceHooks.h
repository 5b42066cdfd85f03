#pragma once

#include "config/ConfigGame.h"
#include "config/GameManager.h"

// How the game configuration and the bootstrap object, which sit below the hosted services,
// reach them: the remote values of the live AnalyticsManager, the device id as its user
// identifier, and the first refresh of the MiniAds cross-promotion list. The first scene
// hands these to the objects it makes.
class HostedServiceHooks {
  public:
    // The live AnalyticsManager's values; null while no AnalyticsManager exists.
    static Config::ConfigGame::RemoteValuesSource RemoteValues();
    // The device id goes to AnalyticsManager::SetUserIdentifier, the refresh to
    // MiniAds::Fetch with no completion; both log and do nothing when their manager is missing.
    static GameManager::ServiceHooks ForGameManager();
};
