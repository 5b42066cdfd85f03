/*
 * Pins down when component hooks run as nodes are added, activated, moved and destroyed. A
 * Recorder writes its name and the hook to the Log, and Take returns the entries since the last
 * Take and empties the log, so each comparison covers just the steps before it. Callbacks such as
 * onUpdate let a test change the tree from inside a hook. The Log is declared before the Scene
 * because ending a scene still runs hooks that write to it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/core/Weak.h"
#include "host/scene/Node.h"
#include "host/scene/Scene.h"
#include "tests/support/HostTestSupport.h"

using host::Node;
using host::Scene;
using hosttest::Log;
using hosttest::Recorder;
using Entries = std::vector<std::string>;

TEST(Lifecycle, AddedComponentAwakesAndEnablesAtOnceThenStartsBeforeItsFirstUpdate) {
    Log log;
    Scene scene;
    Recorder& a = scene.Root().CreateChild("A").AddComponent<Recorder>(log, "a");
    // LateUpdate is recorded only on request, which is why the other tests here do not list it.
    a.recordLateUpdate = true;
    EXPECT_EQ(log.Take(), (Entries{"a:Awake", "a:OnEnable"}));
    EXPECT_TRUE(a.IsActiveAndEnabled());
    EXPECT_FALSE(a.HasStarted());

    scene.Frame(0.1f);
    EXPECT_EQ(log.Take(), (Entries{"a:Start", "a:Update", "a:LateUpdate"}));
    scene.Frame(0.1f);
    EXPECT_EQ(log.Take(), (Entries{"a:Update", "a:LateUpdate"}));
}

// Awake comes even on an inactive node, but Start needs both the node active and the component
// enabled when a frame runs. Either one alone gives no Start.
TEST(Lifecycle, StartWaitsUntilTheComponentIsActiveAndEnabled) {
    Log log;
    Scene scene;
    Node& node = scene.Root().CreateChild("A");
    node.SetActive(false);
    Recorder& a = node.AddComponent<Recorder>(log, "a");
    EXPECT_EQ(log.Take(), (Entries{"a:Awake"}));

    scene.Frame(0.1f);
    EXPECT_TRUE(log.Take().empty());

    node.SetActive(true);
    // Activating the node enabled the component at once, so this logs a matching OnDisable before
    // any frame could start it.
    a.SetEnabled(false);
    scene.Frame(0.1f);
    EXPECT_EQ(log.Take(), (Entries{"a:OnEnable", "a:OnDisable"}));

    a.SetEnabled(true);
    EXPECT_EQ(log.Take(), (Entries{"a:OnEnable"}));
    scene.Frame(0.1f);
    EXPECT_EQ(log.Take(), (Entries{"a:Start", "a:Update"}));
}

// Tree: P(p) with children C1(c1) and C2(c2); C1 has child G(g).
class Activation : public ::testing::Test {
  protected:
    Activation()
        : p(scene.Root().CreateChild("P")),
          c1(p.CreateChild("C1")),
          g(c1.CreateChild("G")),
          c2(p.CreateChild("C2")) {
        p.AddComponent<Recorder>(log, "p");
        c1.AddComponent<Recorder>(log, "c1");
        g.AddComponent<Recorder>(log, "g");
        c2.AddComponent<Recorder>(log, "c2");
        // Throws away the Awake and OnEnable entries of the setup, so the tests begin with an
        // empty log.
        log.Take();
    }

    Log log;
    // Must stay above the node references, since members are initialised in declaration order and
    // P is created from the scene's root.
    Scene scene;
    Node& p;
    Node& c1;
    Node& g;
    Node& c2;
};

TEST_F(Activation, SpreadsThroughTheSubtreeInHierarchyOrder) {
    p.SetActive(false);
    EXPECT_EQ(log.Take(), (Entries{"p:OnDisable", "c1:OnDisable", "g:OnDisable", "c2:OnDisable"}));
    EXPECT_FALSE(g.ActiveInHierarchy());
    // Only p's own flag changed; g keeps its own and is inactive merely through its ancestor.
    EXPECT_TRUE(g.ActiveSelf());

    p.SetActive(true);
    EXPECT_EQ(log.Take(), (Entries{"p:OnEnable", "c1:OnEnable", "g:OnEnable", "c2:OnEnable"}));
    EXPECT_TRUE(g.ActiveInHierarchy());
}

TEST_F(Activation, InactiveDescendantsStayDisabledWhenTheirAncestorComesBack) {
    c1.SetActive(false);
    EXPECT_EQ(log.Take(), (Entries{"c1:OnDisable", "g:OnDisable"}));
    p.SetActive(false);
    // c1 and g were disabled already, so they get no second OnDisable, and c1's own flag keeps
    // them out when p returns.
    EXPECT_EQ(log.Take(), (Entries{"p:OnDisable", "c2:OnDisable"}));
    p.SetActive(true);
    EXPECT_EQ(log.Take(), (Entries{"p:OnEnable", "c2:OnEnable"}));
    c1.SetActive(true);
    EXPECT_EQ(log.Take(), (Entries{"c1:OnEnable", "g:OnEnable"}));
}

TEST_F(Activation, SettingTheSameStateAgainRunsNoHooks) {
    p.SetActive(true);
    p.GetComponent<Recorder>()->SetEnabled(true);
    EXPECT_TRUE(log.Take().empty());
}

TEST_F(Activation, MovingUnderAnInactiveParentDisables) {
    c2.SetActive(false);
    log.Take();
    // The move alone disables c1 and g, although neither had SetActive called on it.
    ASSERT_TRUE(c1.SetParent(c2));
    EXPECT_EQ(log.Take(), (Entries{"c1:OnDisable", "g:OnDisable"}));
}

TEST_F(Activation, HookThatDeactivatesItsOwnNodeLeavesItDisabled) {
    p.SetActive(false);
    log.Take();
    // The hook runs in the middle of p's activation. Its OnDisable follows at once, g is passed
    // over because its parent is inactive again by then, and the walk still goes on to c2.
    c1.GetComponent<Recorder>()->onEnable = [](Recorder& self) { self.GetNode().SetActive(false); };
    p.SetActive(true);
    EXPECT_EQ(log.Take(), (Entries{"p:OnEnable", "c1:OnEnable", "c1:OnDisable", "c2:OnEnable"}));
    EXPECT_FALSE(c1.GetComponent<Recorder>()->IsActiveAndEnabled());
    EXPECT_FALSE(g.GetComponent<Recorder>()->IsActiveAndEnabled());
}

TEST(Lifecycle, DestroyDuringUpdateStopsUpdatesAtOnceAndFreesAtTheEndOfTheFrame) {
    Log log;
    Scene scene;
    Node& a = scene.Root().CreateChild("A");
    Node& b = scene.Root().CreateChild("B");
    Recorder& ra = a.AddComponent<Recorder>(log, "a");
    b.AddComponent<Recorder>(log, "b");
    b.CreateChild("BChild").AddComponent<Recorder>(log, "bchild");
    // Gets the Start calls out of the way, so the next frame shows only updates and destruction.
    scene.Frame(0.1f);
    log.Take();

    host::Weak<Node> watch(&b);
    // The hook holds a plain reference to b, which is freed at the end of the next frame, so that
    // must stay the last frame run here.
    ra.onUpdate = [&b, &watch](Recorder&) {
        b.Destroy();
        EXPECT_TRUE(watch);  // still there until the end of the frame
        EXPECT_TRUE(b.IsDestroyRequested());
    };
    scene.Frame(0.1f);
    // There is no "b:Update": a is updated first, and its request already stops b and b's child in
    // the same frame.
    EXPECT_EQ(log.Take(), (Entries{"a:Update", "b:OnDisable", "bchild:OnDisable", "b:OnDestroy",
                                   "bchild:OnDestroy"}));
    EXPECT_FALSE(watch);
    EXPECT_EQ(scene.Root().ChildCount(), 1u);
}

TEST(Lifecycle, DestroyingItselfInUpdateAndDestroyHooksThatDestroyMoreAllEndInTheSameFrame) {
    Log log;
    Scene scene;
    Node& a = scene.Root().CreateChild("A");
    Node& b = scene.Root().CreateChild("B");
    Recorder& ra = a.AddComponent<Recorder>(log, "a");
    b.AddComponent<Recorder>(log, "b");
    scene.Frame(0.1f);
    log.Take();

    ra.onUpdate = [](Recorder& self) { self.GetNode().Destroy(); };
    // This request is made while a is being destroyed at the end of the frame. It is still handled
    // in that frame, after b had its normal update, so both nodes are gone afterwards.
    ra.onDestroy = [&b](Recorder&) { b.Destroy(); };
    scene.Frame(0.1f);
    EXPECT_EQ(log.Take(), (Entries{"a:Update", "b:Update", "a:OnDisable", "a:OnDestroy",
                                   "b:OnDisable", "b:OnDestroy"}));
    EXPECT_EQ(scene.Root().ChildCount(), 0u);
}

TEST(Lifecycle, InactiveNodeIsDestroyedWithoutOnDisable) {
    Log log;
    Scene scene;
    Node& a = scene.Root().CreateChild("A");
    a.AddComponent<Recorder>(log, "a");
    a.SetActive(false);
    // The OnDisable came with SetActive and is dropped here; destruction must not repeat it.
    log.Take();
    a.Destroy();
    scene.Frame(0.1f);
    EXPECT_EQ(log.Take(), (Entries{"a:OnDestroy"}));
}

TEST(Lifecycle, ComponentAddedDuringUpdateStartsInTheNextFrame) {
    Log log;
    Scene scene;
    Node& a = scene.Root().CreateChild("A");
    Recorder& ra = a.AddComponent<Recorder>(log, "a");
    scene.Frame(0.1f);
    log.Take();
    bool added = false;
    ra.onUpdate = [&log, &added](Recorder& self) {
        // exchange returns the old value, so only the first update creates the child; otherwise
        // each frame would add another.
        if (!std::exchange(added, true))
            self.GetNode().CreateChild("New").AddComponent<Recorder>(log, "new");
    };
    scene.Frame(0.1f);
    EXPECT_EQ(log.Take(), (Entries{"a:Update", "new:Awake", "new:OnEnable"}));
    scene.Frame(0.1f);
    // "new:Start" precedes "a:Update" although a is the older node: pending starts run before the
    // updates of the frame.
    EXPECT_EQ(log.Take(), (Entries{"new:Start", "a:Update", "new:Update"}));
}

TEST(Lifecycle, DetachedTreeAwakesEverythingBeforeEnablingWhenItJoinsTheScene) {
    Log log;
    Scene scene;
    auto tree = std::make_unique<Node>("Tree");
    tree->AddComponent<Recorder>(log, "top");
    Node& hidden = tree->CreateChild("Hidden");
    hidden.SetActive(false);
    hidden.AddComponent<Recorder>(log, "hidden");
    tree->CreateChild("Shown").AddComponent<Recorder>(log, "shown");
    // Without a scene no hook runs, not even Awake; they are all made up for when the tree is
    // added.
    EXPECT_TRUE(log.Take().empty());
    EXPECT_EQ(tree->GetScene(), nullptr);

    Node& added = scene.Root().AddChild(std::move(tree));
    // The whole tree awakes first, the inactive node included, and only then do the active ones
    // get OnEnable. A component can thus count on its neighbours being awake when it is enabled.
    EXPECT_EQ(log.Take(), (Entries{"top:Awake", "hidden:Awake", "shown:Awake", "top:OnEnable",
                                   "shown:OnEnable"}));
    EXPECT_EQ(added.Find("Hidden")->GetScene(), &scene);
}

TEST(Lifecycle, SceneEndDisablesAndDestroysEverythingInHierarchyOrder) {
    Log log;
    {
        // The inner block ends the scene's life while the log lives on to be read.
        Scene scene;
        Node& a = scene.Root().CreateChild("A");
        a.AddComponent<Recorder>(log, "a");
        Node& inactive = a.CreateChild("Inactive");
        inactive.AddComponent<Recorder>(log, "inactive");
        inactive.SetActive(false);
        scene.Root().CreateChild("B").AddComponent<Recorder>(log, "b");
        scene.Frame(0.1f);
        log.Take();
    }
    // All OnDisable calls come before the first OnDestroy. The inactive node was disabled earlier
    // and gets OnDestroy alone.
    EXPECT_EQ(log.Take(), (Entries{"a:OnDisable", "b:OnDisable", "a:OnDestroy",
                                   "inactive:OnDestroy", "b:OnDestroy"}));
}
