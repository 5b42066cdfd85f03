// The bootstrap object: what it records when created, and its start-up step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameConfigSupport.h"
#include "config/GameManager.h"
#include "host/device/DeviceIdentity.h"
#include "services/HostedServiceHooks.h"
#include "tests/support/InstalledStores.h"

using gameconfigtest::DebugMessages;
using gameconfigtest::MakeConfigData;

namespace {

// The fixture leaves creating the managers to each test, because the device id source and the
// hooks differ from test to test and already take effect while the GameManager is being added.
class GameManagerTest : public testing::Test {
  protected:
    // The first scene's managers: analytics, the record holder, then the bootstrap object
    // with the first scene's hooks into the services, or the given ones.
    GameManager& AddManagers(
        GameManager::DeviceIdSource deviceId,
        GameManager::ServiceHooks services = HostedServiceHooks::ForGameManager()) {
        // The analytics component comes first: the default hooks hand it the device id while the
        // GameManager is being added, and the tests read the id there before any frame has run.
        scene_.Root().CreateChild("AnalyticsManager").AddComponent<AnalyticsManager>();
        dataCenter_ = &scene_.Root().CreateChild("DataCenter").AddComponent<Common::DataCenter>();
        return scene_.Root()
            .CreateChild("GameManager")
            .AddComponent<GameManager>(
                Config::ConfigGame(MakeConfigData()), dataCenter_, std::move(deviceId),
                [this](const ApplicationPolicy& policy) { applied_.push_back(policy); },
                std::move(services));
    }

    // The log and the stores are declared before the scene, so they are in place before any
    // component is created and are destroyed only after the scene has gone.
    DebugMessages log_;
    xqtest::InstalledStores stores_;
    host::Scene scene_;
    // A plain pointer to a component that lives in the scene; it is null until AddManagers has run
    // and owns nothing.
    Common::DataCenter* dataCenter_ = nullptr;
    // Gets one entry for each time the policy is applied, so its size tells how often that
    // happened.
    std::vector<ApplicationPolicy> applied_;
};

TEST_F(GameManagerTest, InitRecordsVersionPlatformAndDeviceId) {
    // The instance is reached through static functions and so is shared by the tests of one
    // process; this checks that none is left over before the fixture adds its own.
    EXPECT_FALSE(GameManager::IsExists());
    GameManager& manager = AddManagers([] { return std::string("device-1"); });
    ASSERT_EQ(GameManager::Instance(), &manager);
    EXPECT_EQ(GameManager::Version(), 7);
    EXPECT_EQ(GameManager::CustomPlatform(), Common::CustomPlatform::PC);
    EXPECT_EQ(GameManager::DeviceId(), "device-1");
    EXPECT_EQ(AnalyticsManager::Instance()->UserIdentifier(), "device-1");
    EXPECT_EQ(manager.DataCenter(), dataCenter_);
    EXPECT_EQ(manager.ConfigGame().Version(), 7);
    EXPECT_TRUE(applied_.empty()) << "the policy waits for the first frame";
}

TEST_F(GameManagerTest, DeviceIdComesFromTheDeviceIdentity) {
    host::DeviceIdentity identity(stores_.Protected());
    // The generated id is not known beforehand, so the test checks its form and then that the
    // GameManager and the analytics service hold the same one.
    AddManagers([&identity] { return identity.UniqueId(); });
    EXPECT_TRUE(host::DeviceIdentity::IsValidUniqueId(GameManager::DeviceId()));
    EXPECT_EQ(AnalyticsManager::Instance()->UserIdentifier(), GameManager::DeviceId());
}

TEST_F(GameManagerTest, MissingDeviceIdSourceGivesAnEmptyId) {
    AddManagers({});
    EXPECT_EQ(GameManager::DeviceId(), "");
    EXPECT_EQ(AnalyticsManager::Instance()->UserIdentifier(), "");
}

TEST_F(GameManagerTest, FirstFrameSetsThePolicyAndAsksForTheCrossPromotionList) {
    GameManager& manager = AddManagers([] { return std::string("d"); });
    // Two frames are run but one policy is expected: the start-up step belongs to the first frame
    // and must not repeat.
    scene_.Frame(0.016f);
    scene_.Frame(0.016f);
    ASSERT_EQ(applied_.size(), 1u);
    EXPECT_TRUE(applied_[0].keepScreenAwake);
    EXPECT_EQ(applied_[0].targetFrameRate, 60);
    EXPECT_EQ(manager.Policy().targetFrameRate, 60);
    // This scene has no MiniAds object, so the logged message is the evidence that the default
    // hooks did ask for the refresh.
    EXPECT_TRUE(log_.Contains("MiniAds gameobject does not exists."));
}

TEST_F(GameManagerTest, ServiceHooksGetTheDeviceIdAtInitAndTheRefreshAtTheFirstFrame) {
    // Both hooks write to one list, so the comparisons check the order and the number of calls as
    // well as their arguments.
    std::vector<std::string> calls;
    GameManager::ServiceHooks hooks;
    hooks.deviceIdKnown = [&calls](const std::string& id) { calls.push_back("id " + id); };
    hooks.refreshCrossPromotion = [&calls](int expiryMs) {
        calls.push_back("refresh " + std::to_string(expiryMs));
    };
    AddManagers([] { return std::string("device-2"); }, std::move(hooks));
    // Checked before any frame, to show that the id is passed on at creation and the refresh is
    // not. After two frames the list has grown by a single refresh.
    EXPECT_EQ(calls, std::vector<std::string>{"id device-2"});
    scene_.Frame(0.016f);
    scene_.Frame(0.016f);
    EXPECT_EQ(calls, (std::vector<std::string>{"id device-2", "refresh 1000"}));
    EXPECT_EQ(AnalyticsManager::Instance()->UserIdentifier(), "") << "only the hooks are called";
}

TEST_F(GameManagerTest, WithoutServiceHooksItStillRecordsAndSetsThePolicy) {
    // The braces pass an empty set of hooks; leaving the argument out would bring in the default
    // ones.
    GameManager& manager = AddManagers([] { return std::string("device-3"); }, {});
    scene_.Frame(0.016f);
    EXPECT_EQ(GameManager::DeviceId(), "device-3");
    EXPECT_EQ(manager.Policy().targetFrameRate, 60);
    EXPECT_FALSE(log_.Contains("MiniAds")) << "no refresh is asked for";
}

TEST_F(GameManagerTest, SecondObjectGoesAndTheInstanceEndsWithItsNode) {
    GameManager& first = AddManagers({});
    host::Node& second = scene_.Root().CreateChild("Second");
    second.AddComponent<GameManager>(Config::ConfigGame(MakeConfigData()), nullptr,
                                     GameManager::DeviceIdSource{});
    // The later object gives way: its node is marked for destruction and the instance is still the
    // first object.
    EXPECT_TRUE(second.IsDestroyRequested());
    EXPECT_EQ(GameManager::Instance(), &first);

    // The GameManager was given a pointer to this component when it was created. Once the node is
    // destroyed and a frame has run, asking for it must give null and not the old address.
    scene_.Root().Find("DataCenter")->Destroy();
    scene_.Frame(0.016f);
    EXPECT_EQ(first.DataCenter(), nullptr) << "a freed record holder is not reached";
    first.GetNode().Destroy();
    // No frame runs between destroying the node and this check, so the instance has to end with
    // the Destroy call itself.
    EXPECT_FALSE(GameManager::IsExists());
}

}  // namespace
