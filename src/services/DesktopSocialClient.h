#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "services/SocialClient.h"

// The desktop has no social platform: this client initialises at once, counts the activation
// reports and the app events it is handed (nothing leaves the machine) and answers every login
// with an error saying that login is unavailable.
class DesktopSocialClient final : public SocialClient {
  public:
    static constexpr std::string_view kLoginUnavailable =
        "Social login is not available on this platform";

    bool IsInitialized() const override { return initialized_; }
    void Init(std::function<void()> onInitComplete,
              std::function<void(bool isGameShown)> onHideUnity) override;
    void ActivateApp() override { ++activations_; }
    bool IsLoggedIn() const override { return false; }
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  LoginDone onDone) override;
    void LogOut() override {}
    void LogAppEvent(std::string_view logEvent, const Parameters& parameters) override;

    int Activations() const { return activations_; }
    int Initializations() const { return initializations_; }
    const std::vector<std::string>& AppEvents() const { return appEvents_; }

  private:
    bool initialized_ = false;
    int activations_ = 0;
    int initializations_ = 0;
    std::vector<std::string> appEvents_;
};
