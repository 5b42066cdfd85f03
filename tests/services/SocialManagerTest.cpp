// The social manager's activation reports and login over a client the test controls.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/scene/Input.h"
#include "host/scene/Scene.h"
#include "services/DesktopSocialClient.h"
#include "services/SocialManager.h"

namespace {

// A client whose initialisation finishes when the test says so.
class FakeSocialClient : public SocialClient {
  public:
    // Shared between the test and the client: the client itself is handed over to the manager, so
    // the test keeps this record to steer it and to read the counts even after the manager is
    // destroyed.
    struct State {
        bool initialized = false;
        bool loggedIn = false;
        int inits = 0;
        int activations = 0;
        int logins = 0;
        int logouts = 0;
        std::vector<std::string> events;
        std::vector<std::string> permissions;
        std::vector<std::function<void()>> pendingInits;
    };
    explicit FakeSocialClient(std::shared_ptr<State> state) : state_(std::move(state)) {}

    bool IsInitialized() const override { return state_->initialized; }
    // Only stores the completion callback, so the library stays uninitialised until CompleteInits
    // runs. The second callback is dropped and never called.
    void Init(std::function<void()> onInitComplete, std::function<void(bool)>) override {
        ++state_->inits;
        state_->pendingInits.push_back(std::move(onInitComplete));
    }
    void ActivateApp() override { ++state_->activations; }
    bool IsLoggedIn() const override { return state_->loggedIn; }
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  LoginDone onDone) override {
        ++state_->logins;
        state_->permissions = permissions;
        // Answers before returning, so a test can check the result right after the login call.
        onDone({true, "cancelled by the player"});
    }
    void LogOut() override { ++state_->logouts; }
    // Records the name alone; the parameters are dropped, so tests here cannot check them.
    void LogAppEvent(std::string_view logEvent, const Parameters&) override {
        state_->events.emplace_back(logEvent);
    }

    // Finishes every initialisation asked for so far.
    static void CompleteInits(State& state) {
        // Set before the callbacks run, so that one asking IsInitialized already sees true.
        state.initialized = true;
        // The list is moved out first: a callback that calls Init again then appends to the
        // emptied member and not to the vector being looped over, whose iterators it could
        // invalidate.
        auto pending = std::move(state.pendingInits);
        for (auto& done : pending)
            done();
    }

  private:
    std::shared_ptr<State> state_;
};

class SocialManagerTest : public testing::Test {
  protected:
    SocialManager& Create() {
        return scene_.Root()
            .CreateChild("SocialManager")
            .AddComponent<SocialManager>(std::make_unique<FakeSocialClient>(state_));
    }
    std::shared_ptr<FakeSocialClient::State> state_ = std::make_shared<FakeSocialClient::State>();
    host::Scene scene_;
};

// Creation reports activation 1, the direct resume 2 and the resume through the scene's input 3; a
// pause adds none.
TEST_F(SocialManagerTest, AnInitialisedLibraryGetsOneActivationOnCreationAndOnEachResume) {
    state_->initialized = true;
    SocialManager& manager = Create();
    EXPECT_EQ(state_->inits, 0);
    EXPECT_EQ(state_->activations, 1);
    manager.OnApplicationPause(true);
    EXPECT_EQ(state_->activations, 1);
    manager.OnApplicationPause(false);
    EXPECT_EQ(state_->activations, 2);
    // The host's pause and resume arrive through the scene's input.
    scene_.GetInput().PushPause(true);
    scene_.Frame(0.016f);
    EXPECT_EQ(state_->activations, 2);
    scene_.GetInput().PushPause(false);
    scene_.Frame(0.016f);
    // A second frame without new input must not deliver the same resume again, so the count stays
    // at 3.
    scene_.Frame(0.016f);
    EXPECT_EQ(state_->activations, 3);
}

// Creation and the early resume each find the library uninitialised and each call Init, which
// leaves two callbacks waiting. Completing them reports one activation apiece, and the next resume
// reports directly without a third Init.
TEST_F(SocialManagerTest, EachFinishedInitialisationReportsTheActivationsWaitingOnIt) {
    SocialManager& manager = Create();
    manager.OnApplicationPause(false);  // resumed before the first initialisation finished
    EXPECT_EQ(state_->inits, 2);
    EXPECT_EQ(state_->activations, 0);
    FakeSocialClient::CompleteInits(*state_);
    EXPECT_EQ(state_->activations, 2);
    manager.OnApplicationPause(false);
    EXPECT_EQ(state_->inits, 2);
    EXPECT_EQ(state_->activations, 3);
}

TEST_F(SocialManagerTest, LoginLogoutAndEventsFollowTheLibrarysState) {
    state_->initialized = true;
    Create();
    std::vector<std::pair<bool, std::string>> answers;
    const auto record = [&answers](bool cancelled, const std::string& error) {
        answers.emplace_back(cancelled, error);
    };
    // With a login already in place the manager answers {false, ""} itself and the client's login
    // is not called.
    state_->loggedIn = true;
    SocialManager::LogInWithReadPermissions(record);
    EXPECT_EQ(state_->logins, 0);
    SocialManager::Logout();
    EXPECT_EQ(state_->logouts, 1);
    // The fake's LogOut only counts and leaves this flag alone, so the test clears it by hand. The
    // second Logout must then not reach the client.
    state_->loggedIn = false;
    SocialManager::Logout();
    EXPECT_EQ(state_->logouts, 1);
    SocialManager::LogInWithReadPermissions(record);
    EXPECT_EQ(state_->logins, 1);
    EXPECT_EQ(state_->permissions,
              (std::vector<std::string>{"public_profile", "email", "user_friends"}));
    EXPECT_EQ(answers, (std::vector<std::pair<bool, std::string>>{
                           {false, ""}, {true, "cancelled by the player"}}));
    SocialManager::LogAppEvent("level_up", {{"level", int64_t{3}}});
    EXPECT_EQ(state_->events, std::vector<std::string>{"level_up"});
}

TEST_F(SocialManagerTest, EventsWaitForNoInitialisationAndNothingHappensWithoutAManager) {
    Create();
    SocialManager::LogAppEvent("before_init", {});
    EXPECT_TRUE(state_->events.empty());
    // The manager's node is the root's first child. A frame is run after Destroy before the test
    // relies on the manager being gone.
    scene_.Root().Child(0).Destroy();
    scene_.Frame(0.016f);
    std::string error;
    // Even without a manager the callback is answered, at once and with kNoManager, so a caller is
    // not left waiting.
    SocialManager::LogInWithReadPermissions(
        [&error](bool, const std::string& message) { error = message; });
    EXPECT_EQ(error, SocialManager::kNoManager);
    SocialManager::Logout();
    SocialManager::LogAppEvent("after", {});
    EXPECT_TRUE(state_->events.empty());
}

TEST(DesktopSocialClientTest, RecordsActivationsAndReportsLoginAsUnavailable) {
    host::Scene scene;
    auto& manager = scene.Root().CreateChild("SocialManager").AddComponent<SocialManager>();
    manager.OnApplicationPause(false);
    // A manager made without a client uses the desktop one; the reference cast throws
    // std::bad_cast if it is another type.
    const auto& desktop = dynamic_cast<const DesktopSocialClient&>(manager.Client());
    EXPECT_EQ(desktop.Initializations(), 1);
    EXPECT_EQ(desktop.Activations(), 2);
    // Starts as true so that the check for false also proves the callback ran.
    bool cancelled = true;
    std::string error;
    SocialManager::LogInWithReadPermissions([&](bool c, const std::string& e) {
        cancelled = c;
        error = e;
    });
    EXPECT_FALSE(cancelled);
    EXPECT_EQ(error, DesktopSocialClient::kLoginUnavailable);
}

}  // namespace
