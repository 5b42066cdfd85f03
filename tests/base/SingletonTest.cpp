// The manager base: one registered instance per type, initialised once, gone with its node.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Singleton.h"
#include "base/xDebug.h"
#include "host/scene/Scene.h"

namespace {

// Counts OnInit calls per object, so a test can tell registration from initialisation and see when
// a second object was turned away before OnInit ran.
class CounterManager : public Quorin::MiniSingleton::Singleton<CounterManager> {
  public:
    int inits = 0;

  protected:
    void OnInit() override { ++inits; }
};

// No test creates one of these; asking for its instance shows that registering a CounterManager
// leaves other types without one.
class OtherManager : public Quorin::MiniSingleton::Singleton<OtherManager> {};

TEST(SingletonTest, FirstObjectRegistersAndInitialisesOnce) {
    host::Scene scene;
    EXPECT_FALSE(CounterManager::IsExists());
    host::Node& node = scene.Root().CreateChild("Managers");
    node.SetActive(false);  // registration does not wait for activation
    auto& manager = node.AddComponent<CounterManager>();
    EXPECT_EQ(CounterManager::Instance(), &manager);
    EXPECT_EQ(manager.inits, 1);
    // Init(false) on an object that has already initialised does nothing, so the count stays at 1;
    // Init(true) runs OnInit again and brings it to 2.
    manager.Init(false);
    EXPECT_EQ(manager.inits, 1);
    manager.Init(true);
    EXPECT_EQ(manager.inits, 2);
    EXPECT_FALSE(OtherManager::IsExists()) << "each type has its own instance";
}

TEST(SingletonTest, SecondObjectDestroysItsOwnNode) {
    host::Scene scene;
    auto& first = scene.Root().CreateChild("First").AddComponent<CounterManager>();
    host::Node& secondNode = scene.Root().CreateChild("Second");
    // The reference stays usable here because the rejected object only requests the destruction of
    // its node; the removal itself waits for the next frame.
    auto& second = secondNode.AddComponent<CounterManager>();
    EXPECT_EQ(CounterManager::Instance(), &first);
    EXPECT_EQ(second.inits, 0) << "the intruder never initialises";
    EXPECT_TRUE(secondNode.IsDestroyRequested());
    // The frame carries out the requested destruction, so secondNode and second are not used after
    // it.
    scene.Frame(0.016f);
    EXPECT_EQ(scene.Find("Second"), nullptr);
    EXPECT_EQ(CounterManager::Instance(), &first);
}

TEST(SingletonTest, InstanceEndsWithItsNodeAndScene) {
    {
        host::Scene scene;
        host::Node& node = scene.Root().CreateChild("Managers");
        node.AddComponent<CounterManager>();
        // Destroy takes effect for IsExists at once, before the frame that removes the node, so
        // callers cannot pick up an instance on its way out.
        node.Destroy();
        EXPECT_FALSE(CounterManager::IsExists()) << "a node asked to go is no longer live";
        scene.Frame(0.016f);
        EXPECT_FALSE(CounterManager::IsExists());
        scene.Root().CreateChild("Again").AddComponent<CounterManager>();
        EXPECT_TRUE(CounterManager::IsExists())
            << "a new object may register once the old one went";
    }
    EXPECT_FALSE(CounterManager::IsExists()) << "ending the scene frees the instance";
}

TEST(SingletonTest, CreateInstanceIfNullMakesOneNodeOnly) {
    host::Scene scene;
    CounterManager* made = CounterManager::CreateInstanceIfNull(scene.Root(), "CounterManager");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetNode().Name(), "CounterManager");
    // The second call has to find the first object and return it; a second node would raise
    // ChildCount to 2.
    EXPECT_EQ(CounterManager::CreateInstanceIfNull(scene.Root(), "CounterManager"), made);
    EXPECT_EQ(scene.Root().ChildCount(), 1u);
}

TEST(SingletonTest, DebugLogCaptureSeesMessagesWhileItLives) {
    std::vector<std::string> seen;
    Quorin::xDebug::Log("before");
    {
        // The view is copied into a string, since its text need not outlast the call. The inner
        // block ends the capture, which leaves "before" and "after" out of the list.
        Quorin::xDebug::Capture capture([&seen](std::string_view m) { seen.emplace_back(m); });
        Quorin::xDebug::Log("one");
        Quorin::xDebug::LogError("two");
    }
    Quorin::xDebug::Log("after");
    EXPECT_EQ(seen, (std::vector<std::string>{"one", "two"}));
}

}  // namespace
