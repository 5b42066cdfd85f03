#include "config/GameManager.h"

#include "services/AnalyticsManager.h"
#include "services/MiniAds.h"

void GameManager::OnInit() {
    Singleton::OnInit();
    configGame_.OnInit();
    version_ = configGame_.Version();
    // This build runs on desktop systems.
    platform_ = Common::CustomPlatform::PC;
    deviceId_ = deviceIdSource_ ? deviceIdSource_() : std::string();
    AnalyticsManager::SetUserIdentifier(deviceId_);
}

void GameManager::Start() {
    policy_.keepScreenAwake = true;
    policy_.targetFrameRate = kTargetFrameRate;
    if (applyPolicy_) applyPolicy_(policy_);
    Quorin::MiniAds::MiniAds::Fetch({}, kStartupFetchExpiryMs);
}
