// The effects that stand on their own: hover growth, pulse and distance scaling.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "base/xDebug.h"
#include "tests/support/SteppedScene.h"
#include "ui/effects/ButtonEffect.h"
#include "ui/effects/EffectJump.h"
#include "ui/effects/ScaleRealTimeEffect.h"

using host::Node;
using host::Vector2;

namespace {

// Each test puts one effect on a fresh box, moves simulated time forward with Advance or a single
// Frame, and reads the result from the node's local scale. Values in mid-animation are checked
// with inequalities, and settled ones with equality, so the tests don't depend on the easing
// curve. The button is driven through scene input in one test and by a direct call in another.
class StandAloneEffect : public ::testing::Test, public xqtest::SteppedScene {
  protected:
    // A 200 x 100 box at the screen centre.
    Node& Box(const std::string& name) {
        Node& node = scene.Root().CreateChild(name);
        node.Layout().sizeDelta = {200.0f, 100.0f};
        return node;
    }

    // The unscaled box spans x 260..460 and y 590..690 around this point, so a pointer at (20, 20)
    // is well outside it.
    static constexpr Vector2 kCentre{360.0f, 640.0f};
};

TEST_F(StandAloneEffect, ButtonGrowsUnderThePointerAndShrinksWhenItLeaves) {
    Node& node = Box("Button");
    node.AddComponent<ButtonEffect>();
    scene.GetInput().PushPointerMove(kCentre);
    Advance(0.32f);
    EXPECT_FLOAT_EQ(node.LocalScale().x, 1.2f);

    scene.GetInput().PushPointerMove({20.0f, 20.0f});
    Advance(0.32f);
    EXPECT_FLOAT_EQ(node.LocalScale().x, 1.0f);
}

TEST_F(StandAloneEffect, DisablingAnEnlargedButtonStartsTheShrinkAtOnce) {
    Node& node = Box("Button");
    auto& effect = node.AddComponent<ButtonEffect>();
    effect.OnPointerEnter();  // no pointer in the scene, so no exit follows the disable
    Advance(0.4f);
    ASSERT_FLOAT_EQ(node.LocalScale().x, 1.2f);

    effect.SetEnabled(false);
    EXPECT_TRUE(IsTweening(node));
    // 0.15 s samples the shrink part way; with the 0.17 s below it makes 0.32 s, the time the
    // previous test allows for a whole shrink.
    Advance(0.15f);
    EXPECT_LT(node.LocalScale().x, 1.2f) << "shrinking from the moment it was disabled";
    EXPECT_GT(node.LocalScale().x, 1.0f);
    Advance(0.17f);
    EXPECT_FLOAT_EQ(node.LocalScale().x, 1.0f);
    EXPECT_FALSE(IsTweening(node));
}

TEST_F(StandAloneEffect, JumpPulsesAndRestoresItsScaleWhenDisabled) {
    Node& node = Box("Badge");
    // Set before the effect is added, because the effect must pick up this scale as its root.
    node.SetLocalScale({2.0f, 2.0f});
    auto& jump = node.AddComponent<EffectJump>();
    EXPECT_EQ(jump.RootScale(), Vector2(2.0f, 2.0f));

    // Starts at the resting scale, so only a real pulse can lower it. The 1.2 bound also shows
    // that the target is absolute: 1.1 times the root would be 2.2.
    float lowest = 2.0f;
    Advance(4.0f, [&](float) { lowest = std::min(lowest, node.LocalScale().x); });
    EXPECT_LT(lowest, 1.2f) << "pulses towards 1.1 within a random second and a pulse";
    EXPECT_TRUE(IsTweening(node)) << "forever";

    node.SetActive(false);
    EXPECT_EQ(node.LocalScale(), Vector2(2.0f, 2.0f));
    Advance(1.5f);
    EXPECT_EQ(node.LocalScale(), Vector2(2.0f, 2.0f)) << "the pulse is stopped";
    EXPECT_FALSE(IsTweening(node));

    // Changed while the node is inactive, so only the enable that follows can pick it up.
    node.SetLocalScale({3.0f, 3.0f});
    node.SetActive(true);
    EXPECT_EQ(jump.RootScale(), Vector2(3.0f, 3.0f)) << "remembered again on every enable";
}

TEST_F(StandAloneEffect, RealTimeScaleFollowsTheDistanceFromTheScreenCentre) {
    struct Case {
        float worldX;
        float ratio;
    };
    // The ratio is 1 - |x - 360| / 360, held at 0: 540 gives 1 - 180/360 = 0.5, and -400 would
    // give a negative value.
    const Case cases[] = {{360, 1.0f}, {540, 0.5f}, {180, 0.5f}, {720, 0.0f}, {-400, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.worldX);
        Node& node = Box("Card");
        auto& effect = node.AddComponent<ScaleRealTimeEffect>();
        // Without the tween, the single frame below reaches the final scale.
        effect.SetIsTween(false);
        // y is off-centre on purpose: x = 360 must still give 1, so only horizontal distance
        // counts.
        node.SetWorldPosition({c.worldX, 300.0f});
        scene.Frame(kStep);
        EXPECT_FLOAT_EQ(node.LocalScale().x, c.ratio);
        EXPECT_FLOAT_EQ(node.LocalScale().y, c.ratio);
        node.Destroy();
    }
}

TEST_F(StandAloneEffect, RealTimeScaleWaitsForARealMoveAndEasesThere) {
    Node& node = Box("Card");
    node.AddComponent<ScaleRealTimeEffect>();
    node.SetWorldPosition({540.0f, 640.0f});
    Advance(0.25f);
    EXPECT_FLOAT_EQ(node.LocalScale().x, 0.5f);

    // A marker value: a reaction to the tiny move would pull it back towards 0.5.
    node.SetLocalScale({0.9f, 0.9f});
    node.SetWorldPosition({540.05f, 640.0f});  // too small a move to count
    Advance(0.25f);
    EXPECT_FLOAT_EQ(node.LocalScale().x, 0.9f);

    node.SetWorldPosition({360.0f, 640.0f});
    Advance(0.1f);
    EXPECT_GT(node.LocalScale().x, 0.9f);
    EXPECT_LT(node.LocalScale().x, 1.0f) << "eases over 0.2 s";
    Advance(0.12f);
    EXPECT_FLOAT_EQ(node.LocalScale().x, 1.0f);
}

TEST_F(StandAloneEffect, RealTimeScaleRefusesAMaxDistanceItCannotDivideBy) {
    std::vector<std::string> messages;
    Quorin::xDebug::Capture capture(
        [&messages](std::string_view message) { messages.emplace_back(message); });
    auto& effect = Box("Card").AddComponent<ScaleRealTimeEffect>();
    // A valid value other than the bad ones, to show below that refusals leave it untouched.
    ASSERT_TRUE(effect.SetMaxDistance(200.0f));
    for (float bad : {0.0f, -5.0f, std::numeric_limits<float>::infinity()}) {
        EXPECT_FALSE(effect.SetMaxDistance(bad));
    }
    EXPECT_EQ(effect.MaxDistance(), 200.0f);
    // One message per refusal and none for the accepted 200; it must stop here on failure, since
    // messages[0] is read next.
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_NE(messages[0].find("max distance"), std::string::npos);
}

}  // namespace
