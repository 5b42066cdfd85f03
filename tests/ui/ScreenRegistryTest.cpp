// One kind of screen of the view and popup manager: templates by id, instances, reuse lookup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UIFrameworkTestSupport.h"
#include "host/scene/Scene.h"
#include "ui/ScreenRegistry.h"
#include "ui/core/UIViewBase.h"

namespace {

using Quorin::MiniPopup::ScreenRegistry;
using Quorin::MiniPopup::Core::UIViewBase;
using uitest::LogCapture;
using uitest::ViewTemplate;

// Checks the registry that keeps the templates of one kind of screen by id, makes instances from
// them and finds those instances again. Problems are reported by return value and log message,
// never by stopping, so the tests compare both. The registry is used directly with a bare scene,
// without the manager.
TEST(ScreenRegistryTest, MessagesNameTheKindOfScreen) {
    LogCapture log;
    host::Scene scene;
    ScreenRegistry<UIViewBase> dialogs("dialog");
    // Position 0 is empty and position 2 repeats an id. Each is reported with its position and
    // skipped, so the rest of the list is still handled.
    dialogs.Register({host::Template{}, ViewTemplate("A"), ViewTemplate("A")});
    EXPECT_EQ(dialogs.Create("B", scene.Root()), nullptr);
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"dialog id 0 null when Awake!",
                                                    "dialog id 2 A already registered!",
                                                    "B doest not exits!"}));
}

TEST(ScreenRegistryTest, FindsTheFirstLiveInstanceOfANameOrTheFirstHiddenOne) {
    LogCapture log;
    host::Scene scene;
    ScreenRegistry<UIViewBase> views("view");
    views.Register({ViewTemplate("A"), ViewTemplate("B")});
    UIViewBase* first = views.Create("A", scene.Root());
    UIViewBase* second = views.Create("A", scene.Root());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The first A under the root is the first one made, since both clones carry the plain id as
    // their name.
    EXPECT_EQ(&first->GetNode(), scene.Root().Find("A")) << "the clone is named as its id";
    EXPECT_EQ(views.Find("A"), first);
    // Passing true narrows the search to hidden instances, the ones free for reuse.
    EXPECT_EQ(views.Find("A", true), nullptr) << "both are shown";
    EXPECT_EQ(views.Find("B"), nullptr) << "none made yet";
    second->GetNode().SetActive(false);
    EXPECT_EQ(views.Find("A", true), second);
    // No frame runs after this, so the instance must drop out of the search as soon as its
    // destruction is requested.
    first->GetNode().Destroy();
    EXPECT_EQ(views.Find("A"), second) << "one asked to go no longer counts";
    // The list itself still holds both; only the lookup skips the one that is going.
    EXPECT_EQ(views.Instances().size(), 2u);

    views.Clear();
    EXPECT_TRUE(views.Instances().empty());
    EXPECT_EQ(views.Find("A"), nullptr);
    // Empties the log, so the last check sees just the message from Create.
    log.Take();
    EXPECT_EQ(views.Create("A", scene.Root()), nullptr) << "the templates are gone too";
    EXPECT_EQ(log.Take(), (std::vector<std::string>{"A doest not exits!"}));
}

}  // namespace
