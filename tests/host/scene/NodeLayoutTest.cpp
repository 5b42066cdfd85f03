/*
 * Checks how anchors, pivot, offsets and parent transforms turn into a node's rectangle and
 * position on the logical screen of 720 x 1280 units. The tests build a fresh scene, set layout or
 * transform values on nodes below the root and read the results back at once, without running a
 * frame. The origin is the bottom-left corner and y points up, so an anchor of (0, 1) is the
 * top-left corner.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/core/Rect.h"
#include "host/scene/Node.h"
#include "host/scene/RectLayout.h"
#include "host/scene/Scene.h"
#include "tests/support/HostTestSupport.h"

using host::Node;
using host::Rect;
using host::Scene;
using host::Vector2;

namespace {

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

void ExpectNear(const Rect& actual, const Rect& expected) {
    ExpectNear(actual.Min(), expected.Min());
    ExpectNear(actual.Size(), expected.Size());
}

}  // namespace

TEST(NodeLayout, RootCoversTheLogicalScreen) {
    Scene scene;
    ExpectNear(scene.Root().WorldRect(), {0, 0, 720, 1280});
    ExpectNear(scene.Root().WorldPosition(), {360, 640});
}

// The size is the anchor span times the parent's size, plus sizeDelta. The pivot point of that
// rectangle lands at the matching point of the span, shifted by anchoredPosition. In the
// bottom-right case the pivot sits at (720 - 5, 0 + 5) = (715, 5), and as it is the box's right
// edge, the box starts at x = 715 - 50 = 665.
TEST(NodeLayout, AnchorsPivotAndOffsetsPlaceTheRectangleInTheScreen) {
    struct Case {
        const char* what;
        Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
        Rect expected;
    };
    const std::vector<Case> cases = {
        {"centred",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {100, 50},
         {310, 615, 100, 50}},
        {"fills the parent", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 720, 1280}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {100, 100}, {10, 1160, 100, 100}},
        {"bottom-right corner", {1, 0}, {1, 0}, {1, 0}, {-5, 5}, {50, 60}, {665, 5, 50, 60}},
        {"horizontal band with margins",
         {0, 0.5f},
         {1, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {-40, 40},
         {20, 620, 680, 40}},
        {"top half, pivot low", {0, 0.5f}, {1, 1}, {0.5f, 0}, {0, 0}, {0, 0}, {0, 640, 720, 640}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene;
        Node& node = scene.Root().CreateChild("N");
        host::RectLayout& layout = node.Layout();
        layout.SetAnchors(c.anchorMin, c.anchorMax);
        layout.pivot = c.pivot;
        layout.anchoredPosition = c.anchoredPosition;
        layout.sizeDelta = c.sizeDelta;
        ExpectNear(node.WorldRect(), c.expected);
        ExpectNear(node.Size(), c.expected.Size());
    }
}

TEST(NodeLayout, EachOffsetMovesOneEdgeAndKeepsTheOther) {
    Scene scene;
    Node& panel = scene.Root().CreateChild("Panel");
    panel.Layout().FillParent();
    host::RectLayout& layout = panel.Layout();
    layout.SetOffsetMin({20, 30});  // left 20, bottom 30
    ExpectNear(panel.WorldRect(), {20, 30, 700, 1250});
    // The maximum offset counts from the parent's top-right corner, so an inset is negative. The
    // width becomes 720 - 20 - 40 = 660 and the height 1280 - 30 - 50 = 1200, while the lower-left
    // corner stays put.
    layout.SetOffsetMax({-40, -50});  // right 40, top 50
    ExpectNear(panel.WorldRect(), {20, 30, 660, 1200});
    ExpectNear(layout.OffsetMin(), {20, 30});
    ExpectNear(layout.OffsetMax(), {-40, -50});
}

TEST(NodeLayout, StretchedChildFollowsItsParentsSize) {
    Scene scene;
    Node& parent = hosttest::AddBox(scene.Root(), "Parent", {200, 100});
    Node& child = parent.CreateChild("Child");
    child.Layout().FillParent();
    child.Layout().SetOffsetMin({10, 10});
    ExpectNear(child.Size(), {190, 90});
    // The parent grows around its centre, which puts its lower-left corner at (160, 490); the
    // child's inset of 10 then gives (170, 500).
    parent.SetSize({400, 300});
    ExpectNear(child.Size(), {390, 290});
    ExpectNear(child.WorldRect(), {170, 500, 390, 290});
}

TEST(NodeLayout, WorldPositionComposesParentsTranslationRotationAndScale) {
    Scene scene;
    Node& arm = hosttest::AddBox(scene.Root(), "Arm", {0, 0}, {100, 0});
    arm.SetLocalRotation(90.0f);
    arm.SetLocalScale({2.0f, 2.0f});
    Node& hand = arm.CreateChild("Hand");
    hand.SetLocalPosition({10, 0});
    ExpectNear(arm.WorldPosition(), {460, 640});
    ExpectNear(hand.WorldPosition(), {460, 660});  // (10, 0) scaled by 2, turned to +y
    EXPECT_FLOAT_EQ(hand.WorldRotation(), 90.0f);
    ExpectNear(hand.LossyScale(), {2.0f, 2.0f});

    // Runs the composition backwards: the target lies (-60, 0) from the arm, turning that back by
    // 90 degrees gives (0, 60), and dividing by the scale of 2 gives (0, 30).
    hand.SetWorldPosition({400, 640});
    ExpectNear(hand.WorldPosition(), {400, 640});
    ExpectNear(hand.LocalPosition(), {0, 30});
    ExpectNear(hand.WorldToLocal(hand.LocalToWorld({3, 4})), {3, 4});
}

TEST(NodeLayout, ReparentingKeepsTheWorldPlacementOrTheLocalOne) {
    Scene scene;
    Node& left = hosttest::AddBox(scene.Root(), "Left", {100, 100}, {-200, 0});
    Node& right = hosttest::AddBox(scene.Root(), "Right", {100, 100}, {200, 0});
    right.SetLocalScale({2.0f, 2.0f});
    right.SetLocalRotation(30.0f);
    Node& item = hosttest::AddBox(left, "Item", {10, 10}, {5, 5});

    // The item stays at (360 - 200 + 5, 640 + 5) = (165, 645). To hide the new parent's scale of 2
    // it takes a local scale of 0.5, which the next step relies on.
    ASSERT_TRUE(item.SetParent(right, true));
    ExpectNear(item.WorldPosition(), {165, 645});
    EXPECT_NEAR(item.WorldRotation(), 0.0f, 1e-4f);
    ExpectNear(item.LossyScale(), {1.0f, 1.0f});

    // Now the local values survive instead, so the item keeps the position and the 0.5 scale it
    // had relative to the right box.
    ASSERT_TRUE(item.SetParent(left, false));
    ExpectNear(item.LocalPosition(), right.WorldToLocal({165, 645}));
    ExpectNear(item.LocalScale(), {0.5f, 0.5f});
}
