// The show/hide effects: start states, timing, curves and deactivation.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "host/widgets/CanvasGroup.h"
#include "host/widgets/Image.h"
#include "tests/support/SteppedScene.h"
#include "ui/effects/FadeShowCanvasGroupEffect.h"
#include "ui/effects/FadeShowEffect.h"
#include "ui/effects/MoveShowEffect.h"
#include "ui/effects/RotateEffect.h"
#include "ui/effects/ScaleShowEffect.h"

using host::Node;
using host::Vector2;

namespace {

// The helpers share the fixture's scene and stepped clock, and PlayShow and ShowMoments both count
// from the moment they are called, so call them right after the activation they are to measure.
class ShowEffect : public ::testing::Test, public xqtest::SteppedScene {
  protected:
    // A popup laid out at 1.5 scale, carrying a scale effect; it shows on the first frame.
    ScaleShowEffect& ShownPopup(const std::string& name) {
        Node& node = scene.Root().CreateChild(name);
        // Must come before the effect is added, because the effect takes the scale it finds as its
        // rest size.
        node.SetLocalScale({1.5f, 1.5f});
        auto& effect = node.AddComponent<ScaleShowEffect>();
        scene.Frame(kStep);
        return effect;
    }

    // Runs the show animation and gives its largest scale; checks it ends at 1.5 after 0.5 s.
    float PlayShow(Node& node) {
        // Holds only directly after a show has begun; a frame run in between would already have
        // made the node grow.
        EXPECT_EQ(node.LocalScale(), Vector2(0.0f, 0.0f)) << "starts from nothing";
        float largest = 0.0f;
        // Looks at every step, since the overshoot falls in the middle of the show and is gone by
        // the end. The two advances add up to 0.52 s, just past the 0.5 s the show lasts.
        Advance(0.47f, [&](float) { largest = std::max(largest, node.LocalScale().x); });
        EXPECT_TRUE(IsTweening(node)) << "still growing before 0.5 s";
        Advance(0.05f);
        EXPECT_FALSE(IsTweening(node));
        EXPECT_EQ(node.LocalScale(), Vector2(1.5f, 1.5f));
        return largest;
    }

    // The moment after activation at which each node's scale leaves zero.
    std::vector<float> ShowMoments(const std::vector<Node*>& nodes) {
        // Minus one means "not seen yet". A node that stays at zero keeps it and so fails the
        // caller's lower bound of 0.1.
        std::vector<float> moments(nodes.size(), -1.0f);
        // Long enough for the longest delay, 0.5 s, plus the 0.5 s show, so no animation is left
        // running when the caller deactivates the nodes.
        Advance(1.05f, [&](float t) {
            for (std::size_t i = 0; i < nodes.size(); ++i) {
                if (moments[i] < 0.0f && nodes[i]->LocalScale().x > 0.0f) moments[i] = t;
            }
        });
        return moments;
    }
};

// The hide is probed on both sides of 0.25 s, half the show time: running at 0.22 s, completed at
// 0.27 s. The second show checks that the rest scale is still 1.5 although the hide left the node
// at zero.
TEST_F(ShowEffect, ScalePopsWithOvershootOnEveryShowAndShrinksInHalfTheTime) {
    ScaleShowEffect& effect = ShownPopup("Popup");
    Node& node = effect.GetNode();
    EXPECT_EQ(effect.ToValue(), Vector2(1.5f, 1.5f)) << "rest scale taken from the layout";
    EXPECT_TRUE(effect.IsShow());
    EXPECT_GT(PlayShow(node), 1.5f) << "overshoots on the first show";

    host::Tween hide = effect.CustomHideEffect();
    Advance(0.22f);
    EXPECT_TRUE(hide.IsActive());
    EXPECT_GT(node.LocalScale().x, 0.0f);
    Advance(0.05f);
    EXPECT_TRUE(hide.IsCompleted());
    EXPECT_EQ(node.LocalScale(), Vector2(0.0f, 0.0f));
    EXPECT_TRUE(node.ActiveSelf()) << "the caller of a custom hide deactivates";

    node.SetActive(false);
    node.SetActive(true);
    EXPECT_GT(PlayShow(node), 1.5f) << "overshoots again on the next show";
}

// The hide is cut off 0.1 s into its 0.25 s. PlayShow expects the new show to start again from
// zero, and by its end the old hide would long have finished, so an active node proves that its
// deactivation was dropped along with it.
TEST_F(ShowEffect, ShowDuringARunningHideKeepsTheElementShown) {
    ScaleShowEffect& effect = ShownPopup("Popup");
    Advance(0.6f);
    effect.HideEffect(false);
    Advance(0.1f);
    effect.ShowEffect();
    EXPECT_TRUE(PlayShow(effect.GetNode()) > 1.5f);
    Advance(0.3f);
    EXPECT_TRUE(effect.GetNode().ActiveSelf()) << "the stopped hide must not deactivate it";
    EXPECT_EQ(effect.GetNode().LocalScale(), Vector2(1.5f, 1.5f));
}

TEST_F(ShowEffect, RandomDelayIsDrawnPerElementAndPerActivation) {
    std::vector<Node*> nodes;
    for (int i = 0; i < 8; ++i) {
        Node& node = scene.Root().CreateChild("Item" + std::to_string(i));
        node.AddComponent<ScaleShowEffect>().SetRandomDelay(true);
        nodes.push_back(&node);
    }
    scene.Frame(kStep);  // first frame: every effect shows
    const std::vector<float> first = ShowMoments(nodes);

    for (Node* node : nodes)
        node->SetActive(false);
    // A separate loop, so the nodes come back together and their delays are measured from one
    // common moment.
    for (Node* node : nodes)
        node->SetActive(true);
    const std::vector<float> second = ShowMoments(nodes);

    for (const auto* moments : {&first, &second}) {
        for (float moment : *moments) {
            EXPECT_GE(moment, 0.1f);
            // The upper bound allows two extra steps because a scale is read at step boundaries,
            // so growth is noticed slightly after the delay has run out.
            EXPECT_LE(moment, 0.5f + 2 * kStep);
        }
        // Asks for two different moments among the eight and no more, since close delays can fall
        // on the same step.
        EXPECT_GT(std::set<float>(moments->begin(), moments->end()).size(), 1u)
            << "each element draws its own delay";
    }
    EXPECT_NE(first, second) << "drawn again on every activation";
}

TEST_F(ShowEffect, CanvasGroupFadeHidesToHalfAlphaThenDeactivates) {
    Node& node = scene.Root().CreateChild("Panel");
    auto& group = node.AddComponent<host::CanvasGroup>();
    // Set before the effect is added, which makes 0.8 the alpha the show returns to.
    group.SetAlpha(0.8f);
    auto& effect = node.AddComponent<FadeShowCanvasGroupEffect>();
    scene.Frame(kStep);
    EXPECT_EQ(group.Alpha(), 0.0f);
    Advance(0.52f);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.8f) << "fades up to the alpha it was laid out with";

    effect.HideEffect(false);
    EXPECT_FALSE(effect.IsShow());
    // The hide goes from 0.8 down to 0.5 in 0.25 s. At 0.2 s it is still on its way with the node
    // active; at 0.27 s it has arrived and the node is off.
    Advance(0.2f);
    EXPECT_TRUE(node.ActiveSelf());
    EXPECT_GT(group.Alpha(), 0.5f);
    Advance(0.07f);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.5f);
    EXPECT_FALSE(node.ActiveSelf());
}

// The node has no CanvasGroup, so there is nothing to fade. Time is not advanced after the hide,
// so the deactivation has to happen inside the call.
TEST_F(ShowEffect, AnEffectWithoutItsTargetHidesAtOnce) {
    Node& node = scene.Root().CreateChild("Bare");
    auto& effect = node.AddComponent<FadeShowCanvasGroupEffect>();
    scene.Frame(kStep);
    effect.HideEffect(false);
    EXPECT_FALSE(node.ActiveSelf());
}

// Each effect: the value it starts a show from, the value it rests at, and where a hide ends.
TEST_F(ShowEffect, EachEffectStartsHiddenRestsAtItsLayoutAndHidesBack) {
    struct Case {
        const char* name;
        std::function<BaseEffect&(Node&)> setUp;
        std::function<Vector2(const Node&)> read;
        Vector2 start;
        Vector2 rest;
        Vector2 hidden;
    };
    const auto anchored = [](const Node& n) { return n.Layout().anchoredPosition; };
    // Builds the set-up for one direction. The direction is captured by value, because the
    // returned function runs after this call has ended.
    const auto moveFrom = [](DirectionMove direction) {
        return [direction](Node& n) -> BaseEffect& {
            // Placed before the effect is added, so (10, 20) becomes the rest position.
            n.Layout().anchoredPosition = {10.0f, 20.0f};
            auto& effect = n.AddComponent<MoveShowEffect>();
            effect.SetMove(direction, MoveShowEffect::kDefaultOffset);
            return effect;
        };
    };
    // The move rows shift one axis by 640: left starts at 10 - 640 = -630, up at 20 + 640 = 660.
    // The rotation starts 50 below its rest, 30 - 50 = -20. Rotation and alpha are single numbers,
    // so they travel in x with y left at 0.
    const Case cases[] = {
        {"move left", moveFrom(DirectionMove::Left), anchored, {-630, 20}, {10, 20}, {-630, 20}},
        {"move right", moveFrom(DirectionMove::Right), anchored, {650, 20}, {10, 20}, {650, 20}},
        {"move up", moveFrom(DirectionMove::Up), anchored, {10, 660}, {10, 20}, {10, 660}},
        {"move down", moveFrom(DirectionMove::Down), anchored, {10, -620}, {10, 20}, {10, -620}},
        {"rotate",
         [](Node& n) -> BaseEffect& {
             n.SetLocalRotation(30.0f);
             return n.AddComponent<RotateEffect>();
         },
         [](const Node& n) {
             return Vector2{n.LocalRotation(), 0};
         },
         {-20, 0},
         {30, 0},
         {-20, 0}},
        {"fade image",
         [](Node& n) -> BaseEffect& {
             n.AddComponent<host::Image>().SetAlpha(0.6f);
             return n.AddComponent<FadeShowEffect>();
         },
         [](const Node& n) {
             return Vector2{n.GetComponent<host::Image>()->Alpha(), 0};
         },
         {0, 0},
         {0.6f, 0},
         {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node& node = scene.Root().CreateChild(c.name);
        BaseEffect& effect = c.setUp(node);
        // Starts the show; the values read next are still those of the start state.
        scene.Frame(kStep);
        EXPECT_NEAR(c.read(node).x, c.start.x, 1e-3f);
        EXPECT_NEAR(c.read(node).y, c.start.y, 1e-3f);
        Advance(0.52f);
        EXPECT_NEAR(c.read(node).x, c.rest.x, 1e-3f);
        EXPECT_NEAR(c.read(node).y, c.rest.y, 1e-3f);
        effect.HideEffect(false);
        // Just past the 0.25 s a hide takes.
        Advance(0.27f);
        EXPECT_NEAR(c.read(node).x, c.hidden.x, 1e-3f);
        EXPECT_NEAR(c.read(node).y, c.hidden.y, 1e-3f);
        EXPECT_FALSE(node.ActiveSelf());

        node.SetActive(true);  // shows again from the start state
        // Read without running a frame, so activation itself must put the start state back;
        // otherwise the element would appear for a moment where the hide left it.
        EXPECT_NEAR(c.read(node).x, c.start.x, 1e-3f);
        EXPECT_NEAR(c.read(node).y, c.start.y, 1e-3f);
    }
}

}  // namespace
