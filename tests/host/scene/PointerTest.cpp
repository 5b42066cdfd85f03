/*
 * Checks how pushed pointer input becomes click, hover and drag events on scene nodes. Input is
 * queued and takes effect in the next frame, where a hit test picks the topmost target under the
 * point; targets write their events to a shared log, which the tests take and compare. The Stage
 * supplies two stacked boxes, and the fixture inherits it so that the tests use its members
 * directly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/scene/Node.h"
#include "host/scene/Scene.h"
#include "tests/support/HostTestSupport.h"

using host::Node;
using host::Scene;
using host::Vector2;
using hosttest::AddBox;
using hosttest::Log;
using hosttest::Target;
using Entries = std::vector<std::string>;

namespace {

// The screen centre; boxes are placed around it.
constexpr Vector2 kCentre{360.0f, 640.0f};

}  // namespace

// Two overlapping 200 x 200 boxes A and B at the screen centre, B drawn on top.
struct Stage {
    Stage()
        : a(AddBox(scene.Root(), "A", {200, 200})),
          b(AddBox(scene.Root(), "B", {200, 200})),
          ta(a.AddComponent<Target>(log, "a")),
          tb(b.AddComponent<Target>(log, "b")) {}

    // Pushes one tap, runs a single frame and hands back the events logged since the last take, so
    // leftovers from earlier steps would show up here too.
    Entries TapAt(Vector2 point) {
        scene.GetInput().PushTap(point);
        scene.Frame(0.1f);
        return log.Take();
    }

    // Declaration order matters: the boxes are built from the scene and the targets from the log,
    // so both must be initialised first. The log also outlives the scene, whose targets refer to
    // it.
    Log log;
    Scene scene;
    Node& a;
    Node& b;
    Target& ta;
    Target& tb;
};

class Pointer : public ::testing::Test, public Stage {};

TEST_F(Pointer, TapGoesToTheTopmostTargetInTheFrameAfterItWasPushed) {
    scene.GetInput().PushTap(kCentre);
    EXPECT_TRUE(log.Take().empty());
    scene.Frame(0.1f);
    EXPECT_EQ(log.Take(), (Entries{"b:Click"}));

    // Later siblings are drawn on top, so moving B to the front of the list puts it beneath A.
    b.SetAsFirstSibling();
    EXPECT_EQ(TapAt(kCentre), (Entries{"a:Click"}));
}

// A target that is inactive, disabled or about to be destroyed lets the tap through to A, while
// one that is merely not interactable swallows it. Children are drawn over their parent, but they
// take the tap from it only if they carry a target themselves.
TEST_F(Pointer, WhatLeavesTheTopmostTargetOutOfTheHitTest) {
    struct Case {
        const char* what;
        std::function<void(Stage&)> change;
        Entries expected;
    };
    const std::vector<Case> cases = {
        {"inactive node", [](Stage& t) { t.b.SetActive(false); }, {"a:Click"}},
        {"disabled target", [](Stage& t) { t.tb.SetEnabled(false); }, {"a:Click"}},
        {"destroy asked", [](Stage& t) { t.b.Destroy(); }, {"a:Click"}},
        {"not interactable (still blocks)", [](Stage& t) { t.tb.interactable = false; }, {}},
        {"child without target (transparent)",
         [](Stage& t) {
             AddBox(t.b, "Label", {200, 200});
         },
         {"b:Click"}},
        {"child target on top",
         [](Stage& t) {
             AddBox(t.b, "Icon", {50, 50}).AddComponent<Target>(t.log, "icon");
         },
         {"icon:Click"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The changes are lasting, so each case gets its own stage rather than the fixture's.
        Stage fresh;
        c.change(fresh);
        EXPECT_EQ(fresh.TapAt(kCentre), c.expected);
    }
}

TEST_F(Pointer, TapOutsideEveryRectangleHitsNothing) {
    EXPECT_TRUE(TapAt({10, 10}).empty());
    EXPECT_EQ(scene.HitTest({10, 10}), nullptr);
    EXPECT_EQ(scene.HitTest(kCentre + Vector2{99, 99}), &b);
    EXPECT_EQ(scene.HitTest(kCentre + Vector2{101, 0}), nullptr);
}

TEST_F(Pointer, HitTestFollowsRotationAndScale) {
    b.SetLocalRotation(45.0f);  // a diamond: its corners' box is no longer inside it
    // The turned box reaches 100 * sqrt(2), about 141, along the axes and ends where |x| + |y|
    // passes that sum. So (90, 90) falls outside B but within A, and (135, 0) is the reverse.
    EXPECT_EQ(scene.HitTest(kCentre + Vector2{90, 90}), &a);
    EXPECT_EQ(scene.HitTest(kCentre + Vector2{135, 0}), &b);
    b.SetLocalRotation(0.0f);
    b.SetLocalScale({0.5f, 0.5f});
    EXPECT_EQ(scene.HitTest(kCentre + Vector2{60, 0}), &a);
    EXPECT_EQ(scene.HitTest(kCentre + Vector2{40, 0}), &b);
}

TEST_F(Pointer, ClickNeedsTheReleaseOverThePressedNode) {
    b.SetLocalPosition({300, 0});  // B to the right of A, not overlapping
    scene.GetInput().PushPointerDown(kCentre);
    scene.GetInput().PushPointerUp(kCentre + Vector2{300, 0});
    scene.Frame(0.1f);
    EXPECT_TRUE(log.Take().empty());
}

TEST_F(Pointer, HoverFollowsMovesAndNodesAppearingUnderTheRestingPointer) {
    b.SetLocalPosition({300, 0});
    host::Input& input = scene.GetInput();
    input.PushPointerMove(kCentre);
    scene.Frame(0.1f);
    EXPECT_EQ(log.Take(), (Entries{"a:Enter"}));
    input.PushPointerMove(kCentre + Vector2{300, 0});
    scene.Frame(0.1f);
    EXPECT_EQ(log.Take(), (Entries{"a:Exit", "b:Enter"}));

    Node& cover = AddBox(scene.Root(), "Cover", {720, 1280});
    cover.AddComponent<Target>(log, "cover");
    // No pointer event is pushed here: the frame tests the resting position again and finds the
    // new node on top.
    scene.Frame(0.1f);
    EXPECT_EQ(log.Take(), (Entries{"b:Exit", "cover:Enter"}));

    input.PushPointerLeave();
    scene.Frame(0.1f);
    EXPECT_EQ(log.Take(), (Entries{"cover:Exit"}));
    EXPECT_EQ(scene.Pointer().Hovered(), nullptr);
}

TEST_F(Pointer, DragGoesToTheNearestDraggingAncestorAndCancelsTheClick) {
    ta.wantsDrag = true;  // A is a scroll list, its child a cell button
    Node& cell = AddBox(a, "Cell", {100, 100});
    cell.AddComponent<Target>(log, "cell");
    b.SetActive(false);
    host::Input& input = scene.GetInput();
    input.PushPointerDown(kCentre);
    input.PushPointerMove(kCentre + Vector2{0, 5});  // within the threshold: no drag yet
    input.PushPointerMove(kCentre + Vector2{0, 30});
    input.PushPointerMove(kCentre + Vector2{0, 40});
    input.PushPointerUp(kCentre + Vector2{0, 40});
    scene.Frame(0.1f);
    // Drag steps are measured from the previous move, not from the press: 30 - 5 = 25, then 40 -
    // 30 = 10. The release is still over the cell, which reaches 50 units up, so the missing click
    // is due to the drag alone.
    EXPECT_EQ(log.Take(),
              (Entries{"cell:Enter", "a:BeginDrag", "a:Drag 0,25", "a:Drag 0,10", "a:EndDrag"}));

    EXPECT_EQ(TapAt(kCentre), (Entries{"cell:Click"}));
}
