#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Singleton.h"
#include "services/SocialClient.h"

// Keeps the social platform's client initialised and reports the app's activation to it: once
// when the manager is created and again whenever the application comes back to the
// foreground. Login, logout and app events go through the same client; the game flow does not
// call them. Every static operation does nothing (or answers the login with an error) when no
// manager exists.
class SocialManager : public Quorin::MiniSingleton::Singleton<SocialManager> {
  public:
    using LoginCallback = std::function<void(bool cancelled, const std::string& error)>;

    static constexpr std::string_view kNoManager = "SocialManager does not exist";
    // The read permissions a login asks for.
    static const std::vector<std::string>& ReadPermissions();

    // A null client stands for a desktop one.
    explicit SocialManager(std::unique_ptr<SocialClient> client = nullptr);

    // The host reports the application going to the background (true) or coming back (false).
    void OnApplicationPause(bool pauseStatus);
    void ActivateApp();

    static void LogInWithReadPermissions(LoginCallback onLoginCallback);
    static void Logout();
    static void LogAppEvent(std::string_view logEvent, const SocialClient::Parameters& parameters);

    SocialClient& Client() { return *client_; }

  protected:
    // Reports the activation of the app's start.
    void OnInit() override;
    // Follows the host's pause and resume (Input::PauseChanged).
    void Update() override;

  private:
    // Runs the action once the client is initialised.
    void EnsureInitialized(std::function<void()> action);

    std::unique_ptr<SocialClient> client_;
};
