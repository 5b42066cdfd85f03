/*
 * Fills the process-wide values in OnInit and applies the start-up policy in Start, skipping hooks
 * that are empty.
 */
#include "config/GameManager.h"

void GameManager::OnInit() {
    Singleton::OnInit();
    configGame_.OnInit();
    version_ = configGame_.Version();
    // This build runs on desktop systems.
    platform_ = Common::CustomPlatform::PC;
    // Without a source the id is empty, and the hook still receives it.
    deviceId_ = deviceIdSource_ ? deviceIdSource_() : std::string();
    if (services_.deviceIdKnown) services_.deviceIdKnown(deviceId_);
}

void GameManager::Start() {
    policy_.keepScreenAwake = true;
    policy_.targetFrameRate = kTargetFrameRate;
    if (applyPolicy_) applyPolicy_(policy_);
    if (services_.refreshCrossPromotion) services_.refreshCrossPromotion(kStartupFetchExpiryMs);
}
