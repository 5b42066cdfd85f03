// The guarded view lifecycle: set-up once, OnActive once per activation, events in pairs.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "host/scene/Scene.h"
#include "ui/effects/BaseView.h"

using Entries = std::vector<std::string>;

namespace {

// Logs its hooks into a list that outlives it.
class ProbeView : public BaseView {
  public:
    explicit ProbeView(Entries& entries) : log(entries) {}
    Entries& log;

  protected:
    void OnInit() override { log.push_back("init"); }
    void OnActive() override { log.push_back("active"); }
    void OnAddEvent() override { log.push_back("add"); }
    void OnRemoveEvent() override { log.push_back("remove"); }
};

Entries Take(Entries& log) {
    return std::exchange(log, {});
}

TEST(BaseViewTest, ActivatesOncePerActivationAndPairsItsEvents) {
    Entries log;  // before the scene, which logs into it while it ends
    host::Scene scene;
    host::Node& node = scene.Root().CreateChild("View");
    auto& view = node.AddComponent<ProbeView>(log);
    EXPECT_TRUE(Take(log).empty()) << "the first enable comes before the start and does nothing";

    scene.Frame(0.1f);
    EXPECT_EQ(Take(log), (Entries{"init", "active", "add"}));
    scene.Frame(0.1f);
    EXPECT_TRUE(Take(log).empty());

    node.SetActive(false);
    EXPECT_EQ(Take(log), (Entries{"remove"}));
    node.SetActive(true);
    EXPECT_EQ(Take(log), (Entries{"active", "add"}));
    view.Init();
    EXPECT_TRUE(Take(log).empty()) << "set-up runs once";

    node.SetActive(false);
    Take(log);
    node.Destroy();
    scene.Frame(0.1f);
    EXPECT_TRUE(Take(log).empty()) << "events already removed are not removed again";
}

TEST(BaseViewTest, AViewStartedInactiveSetsUpOnItsFirstActiveFrame) {
    Entries log;  // before the scene, which logs into it while it ends
    host::Scene scene;
    host::Node& node = scene.Root().CreateChild("View");
    node.SetActive(false);
    auto& view = node.AddComponent<ProbeView>(log);
    view.Init();  // a screen may set its view up before showing it
    EXPECT_EQ(Take(log), (Entries{"init"}));
    scene.Frame(0.1f);
    EXPECT_TRUE(Take(log).empty());

    node.SetActive(true);
    EXPECT_TRUE(Take(log).empty()) << "not started yet";
    scene.Frame(0.1f);
    EXPECT_EQ(Take(log), (Entries{"active", "add"}));
}

}  // namespace
