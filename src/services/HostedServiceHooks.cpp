/*
 * Wraps the hosted services in function objects, so their callers need not name those services.
 */
#include "services/HostedServiceHooks.h"

#include <string>

#include "services/AnalyticsManager.h"
#include "services/MiniAds.h"

Config::ConfigGame::RemoteValuesSource HostedServiceHooks::RemoteValues() {
    // The instance is looked up at each call, so the function object itself holds no pointer to a
    // manager.
    return []() -> const Config::RemoteValues* { return AnalyticsManager::Instance(); };
}

GameManager::ServiceHooks HostedServiceHooks::ForGameManager() {
    GameManager::ServiceHooks hooks;
    hooks.deviceIdKnown = [](const std::string& deviceId) {
        AnalyticsManager::SetUserIdentifier(deviceId);
    };
    hooks.refreshCrossPromotion = [](int expiryMs) {
        Quorin::MiniAds::MiniAds::Fetch({}, expiryMs);
    };
    return hooks;
}
