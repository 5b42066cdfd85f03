/*
 * Passes activation, login, logout and app events to the one client this manager owns. Activation
 * and login go through EnsureInitialized, which starts the client first when needed. Logout and
 * app events never start it: an event logged before initialisation is dropped.
 */
#include "services/SocialManager.h"

#include <optional>
#include <utility>

#include "base/xDebug.h"
#include "host/scene/Input.h"
#include "host/scene/Scene.h"
#include "services/DesktopSocialClient.h"

const std::vector<std::string>& SocialManager::ReadPermissions() {
    static const std::vector<std::string> kPermissions{"public_profile", "email", "user_friends"};
    return kPermissions;
}

// The client is never null after this, so the other methods use it without a test.
SocialManager::SocialManager(std::unique_ptr<SocialClient> client)
    : client_(client ? std::move(client) : std::make_unique<DesktopSocialClient>()) {}

void SocialManager::OnInit() {
    ActivateApp();
}

void SocialManager::Update() {
    // The condition tests whether a change was reported, not its value: a resume arrives as an
    // optional holding false and must still get through.
    if (const std::optional<bool> paused = GetScene().GetInput().PauseChanged())
        OnApplicationPause(*paused);
}

void SocialManager::OnApplicationPause(bool pauseStatus) {
    if (!pauseStatus) ActivateApp();
}

// Runs the action at once when the client is ready, otherwise hands it to Init as the completion.
// Callers must therefore not count on it having run on return.
void SocialManager::EnsureInitialized(std::function<void()> action) {
    if (client_->IsInitialized()) {
        action();
        return;
    }
    // The library's wish to hide or show the game needs nothing of ours.
    client_->Init(std::move(action), [](bool) {});
}

void SocialManager::ActivateApp() {
    EnsureInitialized([this] { client_->ActivateApp(); });
}

void SocialManager::LogInWithReadPermissions(LoginCallback onLoginCallback) {
    SocialManager* manager = Instance();
    if (manager == nullptr) {
        Quorin::xDebug::LogError(kNoManager);
        // The login did not fail by cancelling, so cancelled is false and the text carries the
        // reason.
        if (onLoginCallback) onLoginCallback(false, std::string(kNoManager));
        return;
    }
    // The action keeps a plain pointer to the manager, which must still exist when a delayed
    // initialisation completes.
    manager->EnsureInitialized([manager, onLoginCallback = std::move(onLoginCallback)] {
        SocialClient& client = *manager->client_;
        if (client.IsLoggedIn()) {
            // Not cancelled and no error reads as success, so an existing login looks the same to
            // the caller as a new one.
            if (onLoginCallback) onLoginCallback(false, "");
            return;
        }
        client.LogInWithReadPermissions(ReadPermissions(),
                                        [onLoginCallback](const SocialClient::LoginResult& result) {
                                            if (onLoginCallback)
                                                onLoginCallback(result.cancelled, result.error);
                                        });
    });
}

void SocialManager::Logout() {
    SocialManager* manager = Instance();
    if (manager != nullptr && manager->client_->IsLoggedIn()) manager->client_->LogOut();
}

void SocialManager::LogAppEvent(std::string_view logEvent,
                                const SocialClient::Parameters& parameters) {
    SocialManager* manager = Instance();
    if (manager != nullptr && manager->client_->IsInitialized())
        manager->client_->LogAppEvent(logEvent, parameters);
}
