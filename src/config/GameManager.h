#pragma once

#include <functional>
#include <string>

#include "base/Singleton.h"
#include "config/ApplicationPolicy.h"
#include "config/ConfigGame.h"
#include "config/CustomPlatform.h"
#include "config/DataCenter.h"
#include "host/core/Weak.h"

// The application's root object: through it every screen reaches the game configuration and
// the user record holder. It records the build version, the platform and the device id when
// it initialises, and sets the display policy and asks for the first cross-promotion refresh
// before its first frame. The hosted services sit above it: it reaches them through hooks.
class GameManager : public Quorin::MiniSingleton::Singleton<GameManager> {
  public:
    // Gives the device's unique identifier.
    using DeviceIdSource = std::function<std::string()>;
    // Applies the display policy (the application window); may be empty.
    using PolicyHook = std::function<void(const ApplicationPolicy&)>;
    // Hands the device id, once known, to the services (analytics: the user identifier).
    using DeviceIdHook = std::function<void(const std::string& deviceId)>;
    // Asks for the cross-promotion refresh, due after `expiryMs` from the last one.
    using CrossPromotionHook = std::function<void(int expiryMs)>;
    // The hooks into the hosted services; either may be empty.
    struct ServiceHooks {
        DeviceIdHook deviceIdKnown;
        CrossPromotionHook refreshCrossPromotion;
    };

    static constexpr int kTargetFrameRate = 60;
    static constexpr int kStartupFetchExpiryMs = 1000;

    GameManager(Config::ConfigGame configGame, Common::DataCenter* dataCenter,
                DeviceIdSource deviceId, PolicyHook applyPolicy = {}, ServiceHooks services = {})
        : configGame_(std::move(configGame)),
          dataCenter_(dataCenter),
          deviceIdSource_(std::move(deviceId)),
          applyPolicy_(std::move(applyPolicy)),
          services_(std::move(services)) {}

    static int Version() { return version_; }
    static Common::CustomPlatform CustomPlatform() { return platform_; }
    static const std::string& DeviceId() { return deviceId_; }

    Config::ConfigGame& ConfigGame() { return configGame_; }
    const Config::ConfigGame& ConfigGame() const { return configGame_; }
    // Null once the record holder's node is gone.
    Common::DataCenter* DataCenter() const { return dataCenter_.Get(); }
    // The policy set by the start-up step (all off before it ran).
    const ApplicationPolicy& Policy() const { return policy_; }

  protected:
    void OnInit() override;
    void Start() override;

  private:
    static inline int version_ = 0;
    static inline Common::CustomPlatform platform_ = Common::CustomPlatform::Unknown;
    static inline std::string deviceId_;

    Config::ConfigGame configGame_;
    host::Weak<Common::DataCenter> dataCenter_;
    DeviceIdSource deviceIdSource_;
    PolicyHook applyPolicy_;
    ServiceHooks services_;
    ApplicationPolicy policy_;
};
