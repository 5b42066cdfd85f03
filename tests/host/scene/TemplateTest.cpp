/*
 * Checks that a template builds a separate node tree on every instantiation and attaches it to a
 * given parent. The factory makes a detached tree owned by a unique_ptr; Instantiate hands it to
 * the scene and returns a plain pointer, or null if nothing was built. Recorders in the tree log
 * their callbacks, which shows when the tree comes alive.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/scene/Node.h"
#include "host/scene/Scene.h"
#include "host/scene/Template.h"
#include "tests/support/HostTestSupport.h"

using host::Node;
using host::Scene;
using host::Template;
using hosttest::Log;
using hosttest::Recorder;
using Entries = std::vector<std::string>;

namespace {

// A popup: a top node with a recorder and a close button below it.
Template PopupTemplate(Log& log, bool active) {
    // The factory keeps a reference to the log, which must therefore outlive the template and its
    // clones. The node's own name differs from the template's on purpose, so the test can tell
    // which one wins.
    return Template("UISettingPopup", [&log, active] {
        auto top = std::make_unique<Node>("built");
        top->SetActive(active);
        top->AddComponent<Recorder>(log, "popup");
        top->CreateChild("CloseButton").AddComponent<Recorder>(log, "close");
        return top;
    });
}

}  // namespace

TEST(Template, InstantiateBuildsAFreshTreeNamedAsTheTemplateAsTheLastChild) {
    Log log;
    Scene scene;
    scene.Root().CreateChild("Manager");
    const Template popup = PopupTemplate(log, true);

    Node* first = host::Instantiate(popup, scene.Root());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name(), "UISettingPopup");
    EXPECT_EQ(first->SiblingIndex(), 1);
    // Both nodes are awake before either is enabled, and within each step the parent comes before
    // its child.
    EXPECT_EQ(log.Take(),
              (Entries{"popup:Awake", "close:Awake", "popup:OnEnable", "close:OnEnable"}));

    Node* second = host::Instantiate(popup, scene.Root());
    EXPECT_NE(second, first);
    EXPECT_NE(second->Find("CloseButton"), first->Find("CloseButton"));
    EXPECT_EQ(scene.Root().ChildCount(), 3u);
}

TEST(Template, CloneKeepsTheActiveStateItWasBuiltWith) {
    Log log;
    Scene scene;
    Node* clone = host::Instantiate(PopupTemplate(log, false), scene.Root());
    ASSERT_NE(clone, nullptr);
    EXPECT_FALSE(clone->ActiveSelf());
    // An inactive tree is still woken when it is attached; OnEnable waits until it is activated.
    EXPECT_EQ(log.Take(), (Entries{"popup:Awake", "close:Awake"}));
    clone->SetActive(true);
    EXPECT_EQ(log.Take(), (Entries{"popup:OnEnable", "close:OnEnable"}));
}

TEST(Template, EmptyTemplateOrFactoryBuildingNothingGivesNull) {
    Scene scene;
    EXPECT_EQ(host::Instantiate(Template(), scene.Root()), nullptr);
    // Here a factory exists but returns an empty pointer, which must leave the parent without a
    // new child.
    EXPECT_EQ(
        host::Instantiate(Template("Empty", [] { return std::unique_ptr<Node>(); }), scene.Root()),
        nullptr);
    EXPECT_EQ(scene.Root().ChildCount(), 0u);
}
