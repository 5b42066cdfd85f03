#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The social platform's client library as the game uses it: initialisation, the activation
// report, login and logout, and named app events. Calls and completions run on the main
// thread.
class SocialClient {
  public:
    // A value of an app event's parameter.
    using Value = std::variant<std::int64_t, double, std::string>;
    using Parameters = std::map<std::string, Value, std::less<>>;
    struct LoginResult {
        bool cancelled = false;
        // Empty when the login succeeded.
        std::string error;
    };
    using LoginDone = std::function<void(const LoginResult& result)>;

    virtual ~SocialClient() = default;

    virtual bool IsInitialized() const = 0;
    // Starts the initialisation; `onInitComplete` runs when it has finished, `onHideUnity` when
    // the library asks to hide (false) or show (true) the game.
    virtual void Init(std::function<void()> onInitComplete,
                      std::function<void(bool isGameShown)> onHideUnity) = 0;
    virtual void ActivateApp() = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          LoginDone onDone) = 0;
    virtual void LogOut() = 0;
    virtual void LogAppEvent(std::string_view logEvent, const Parameters& parameters) = 0;
};
