/*
 * Tests how graphics work out the colour they are drawn with and which node a tap reaches. Colour,
 * tint and the alpha of the canvas groups above are multiplied together, with inputs clamped to 0
 * to 1 first. For taps, raycast targets, canvas groups and masks together decide what HitTest
 * returns, and a button handler's log confirms that a real tap agrees.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "host/scene/Node.h"
#include "host/scene/Scene.h"
#include "host/widgets/Button.h"
#include "host/widgets/CanvasGroup.h"
#include "host/widgets/Graphic.h"
#include "host/widgets/Image.h"
#include "host/widgets/RectMask.h"
#include "tests/support/WidgetTestSupport.h"

using host::Button;
using host::CanvasGroup;
using host::Color;
using host::Image;
using host::Node;
using host::RectMask;
using host::Scene;
using host::Vector2;
using hosttest::AddBox;
using hosttest::Log;
using Entries = std::vector<std::string>;

namespace {

constexpr Vector2 kCentre = hosttest::kScreenCentre;
// Used purely as an input. It never compares equal, even to itself, so an expected value must be
// an ordinary number.
const float kNan = std::numeric_limits<float>::quiet_NaN();

}  // namespace

TEST(Graphic, EffectiveAlphaMultipliesEveryEnabledGroupAbove) {
    struct Case {
        const char* what;
        std::function<void(Node& outer, Node& inner, Image& image)> change;
        float alpha;
    };
    // The image's own alpha is 0.8, so one group at 0.5 gives 0.4 and two give 0.2. A group alpha
    // of 3 is clamped to 1 and leaves 0.8, while a disabled group is skipped even with an alpha of
    // 0. Not-a-number has to become 0, or it would spread through the whole product.
    const std::vector<Case> cases = {
        {"no groups", [](Node&, Node&, Image&) {}, 0.8f},
        {"group on an ancestor",
         [](Node& outer, Node&, Image&) { outer.AddComponent<CanvasGroup>().SetAlpha(0.5f); },
         0.4f},
        {"nested groups and one on the node itself",
         [](Node& outer, Node& inner, Image&) {
             outer.AddComponent<CanvasGroup>().SetAlpha(0.5f);
             inner.AddComponent<CanvasGroup>().SetAlpha(0.5f);
         },
         0.2f},
        {"disabled group does not count",
         [](Node& outer, Node&, Image&) {
             auto& group = outer.AddComponent<CanvasGroup>();
             group.SetAlpha(0.0f);
             group.SetEnabled(false);
         },
         0.8f},
        {"group alpha is clamped",
         [](Node& outer, Node&, Image&) { outer.AddComponent<CanvasGroup>().SetAlpha(3.0f); },
         0.8f},
        {"not-a-number group alpha is 0",
         [](Node& outer, Node&, Image&) { outer.AddComponent<CanvasGroup>().SetAlpha(kNan); },
         0.0f},
        {"own alpha is clamped", [](Node&, Node&, Image& image) { image.SetAlpha(-1.0f); }, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene;
        Node& outer = AddBox(scene.Root(), "Outer", {100, 100});
        Node& inner = AddBox(outer, "Inner", {100, 100});
        Image& image = inner.AddComponent<Image>();
        // Set before the change runs, so that the last case can replace it with its own alpha.
        image.SetColor({1, 1, 1, 0.8f});
        c.change(outer, inner, image);
        // These products of 0.8 are not exact in floats, so the comparison allows a few units of
        // rounding.
        EXPECT_FLOAT_EQ(image.EffectiveAlpha(), c.alpha);
        EXPECT_FLOAT_EQ(image.DrawColor().a, c.alpha);
    }
}

TEST(Graphic, DrawColorIsColourTimesTintAndColoursAreClamped) {
    Scene scene;
    Image& image = AddBox(scene.Root(), "I", {10, 10}).AddComponent<Image>();
    image.SetColor({0.5f, 1.0f, 0.25f, 1.0f});
    image.SetTint({0.5f, 0.5f, 1.0f, 0.5f});
    // Channel by channel: 0.5 * 0.5, 1 * 0.5, 0.25 * 1, and 1 * 0.5 for alpha. These values are
    // exact in floats, so == is enough.
    EXPECT_EQ(image.DrawColor(), (Color{0.25f, 0.5f, 0.25f, 0.5f}));
    // Above 1 becomes 1, below 0 becomes 0, and not-a-number becomes 0.
    image.SetColor({2.0f, -1.0f, kNan, 1.5f});
    EXPECT_EQ(image.GetColor(), (Color{1, 0, 0, 1}));
}

TEST(Graphic, RaycastTargetsBlockTapsUnlessAGroupLetsThemThrough) {
    struct Case {
        const char* what;
        bool raycastTarget;
        bool groupBlocks;
        Entries clicks;
    };
    // The cover stops a tap only if its image is a raycast target and its group blocks raycasts.
    // With either one off, the tap goes on to the button below.
    const std::vector<Case> cases = {
        {"picture over a button lets taps through", false, true, {"button"}},
        {"raycast target blocks", true, true, {}},
        {"group not blocking raycasts lets taps through", true, false, {"button"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene;
        Log log;
        AddBox(scene.Root(), "Button", {100, 100}).AddComponent<Button>().Clicked().Add([&log] {
            log.Add("button");
        });
        // Added after the button and larger than it, so the cover lies on top at the point that is
        // tapped.
        Node& cover = AddBox(scene.Root(), "Cover", {200, 200});
        cover.AddComponent<Image>().SetRaycastTarget(c.raycastTarget);
        cover.AddComponent<CanvasGroup>().SetBlocksRaycasts(c.groupBlocks);
        EXPECT_EQ(hosttest::TapAndTake(scene, log, kCentre), c.clicks);
        // HitTest must name the same node that the tap went to: the cover where no click was
        // logged, the button otherwise.
        EXPECT_EQ(scene.HitTest(kCentre)->Name(), c.clicks.empty() ? "Cover" : "Button");
    }
}

TEST(RectMask, TapsOutsideTheMaskMissWhatItClips) {
    Scene scene;
    Log log;
    Node& viewport = AddBox(scene.Root(), "Viewport", {100, 100});
    viewport.AddComponent<RectMask>();
    Node& wide = AddBox(viewport, "Wide", {400, 50});
    wide.AddComponent<Button>().Clicked().Add([&log] { log.Add("wide"); });
    EXPECT_EQ(scene.HitTest(kCentre), &wide);
    // The point is 150 to the right of the centre. The wide button reaches 200 that way, but the
    // viewport ends at 50, so the mask cuts the point off and nothing else lies there.
    EXPECT_EQ(scene.HitTest(kCentre + Vector2{150, 0}), nullptr);
    // Disabling the mask is enough to lift the clipping, and the same point hits the button
    // without a frame in between.
    viewport.GetComponent<RectMask>()->SetEnabled(false);
    EXPECT_EQ(scene.HitTest(kCentre + Vector2{150, 0}), &wide);
}
