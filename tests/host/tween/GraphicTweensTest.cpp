/*
 * Runs fade, colour, fill and general property tweens on small components and checks the values
 * after chosen frames. The tween functions are templates that accept a component by the getters
 * and setters it has, which the static assertions pin down at compile time. Each test creates
 * tweens, then advances them with Scene::Frame, whose argument is the time step in seconds. The
 * later tests cover which object a tween belongs to and what happens when that object is
 * destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/core/Color.h"
#include "host/scene/Component.h"
#include "host/scene/Scene.h"
#include "host/tween/GraphicTweens.h"
#include "host/tween/NodeTweens.h"
#include "host/tween/PropertyTweens.h"
#include "host/tween/TweenSystem.h"
#include "tests/support/HostTestSupport.h"

using host::Color;
using host::Ease;
using host::Node;
using host::Scene;
using host::Tween;
using host::Vector2;

namespace {

// Stand-ins for drawing components, offering only what the tweens look for.
class Group : public host::Component {
  public:
    float GetAlpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }
    float alpha = 1.0f;
};

class Tinted : public host::Component {
  public:
    Color GetColor() const { return color; }
    void SetColor(Color value) { color = value; }
    Color color = Color::FromBytes(255, 128, 0, 255);
};

class Filled : public host::Component {
  public:
    float GetFillAmount() const { return fill; }
    void SetFillAmount(float value) { fill = value; }
    float fill = 1.0f;
};

// The same with getters named without "Get".
class Plain : public host::Component {
  public:
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }
    float FillAmount() const { return fill; }
    void SetFillAmount(float value) { fill = value; }
    float alpha = 1.0f;
    // Starts at the opposite end from alpha, so that the two tweens on one component run in
    // opposite directions and cannot be mistaken for each other.
    float fill = 0.0f;
};

// Something that is not a component cannot be a target.
struct Loose {
    // The signatures match those of Group, so the missing Component base is the only reason for
    // AlphaGraphic to reject this type.
    float GetAlpha() const { return 1.0f; }
    void SetAlpha(float) {}
};

// The negative checks matter as much as the positive ones: Tinted must not count as an alpha
// graphic, or FadeTo could not tell whether to use SetAlpha or the colour.
static_assert(host::AlphaGraphic<Group> && !host::ColorGraphic<Group>);
static_assert(host::AlphaGraphic<Plain> && host::FillGraphic<Plain>);
static_assert(!host::AlphaGraphic<Loose>);
static_assert(host::ColorGraphic<Tinted> && !host::AlphaGraphic<Tinted>);
static_assert(host::FillGraphic<Filled> && !host::FillGraphic<Group>);

void ExpectColorNear(Color actual, Color expected, const std::string& what) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f) << what;
    EXPECT_NEAR(actual.g, expected.g, 1e-5f) << what;
    EXPECT_NEAR(actual.b, expected.b, 1e-5f) << what;
    EXPECT_NEAR(actual.a, expected.a, 1e-5f) << what;
}

class GraphicTweens : public ::testing::Test {
  protected:
    Scene scene;
    // Members are initialised in the order they are declared, so scene must stay first, then node,
    // then the components. The references are only borrowed from the scene.
    Node& node = scene.Root().CreateChild("Graphic");
    Group& group = node.AddComponent<Group>();
    Tinted& tinted = node.AddComponent<Tinted>();
    Filled& filled = node.AddComponent<Filled>();
};

}  // namespace

TEST_F(GraphicTweens, FadeUsesAlphaOrTheColoursAlphaChannel) {
    group.alpha = 0.0f;
    host::FadeTo(group, 0.5f, 1.0f).SetEase(Ease::Linear);
    // A copy, because the tween changes tinted.color while red, green and blue must stay as they
    // were.
    const Color start = tinted.color;
    host::FadeTo(tinted, 0.0f, 1.0f).SetEase(Ease::Linear);

    scene.Frame(0.5f);
    EXPECT_FLOAT_EQ(group.alpha, 0.25f);
    ExpectColorNear(tinted.color, start.WithAlpha(0.5f), "half faded");
    scene.Frame(0.5f);
    EXPECT_FLOAT_EQ(group.alpha, 0.5f);
    ExpectColorNear(tinted.color, start.WithAlpha(0.0f), "faded out");
}

TEST_F(GraphicTweens, GettersMayGoWithoutGet) {
    Plain& plain = node.AddComponent<Plain>();
    host::FadeTo(plain, 0.0f, 1.0f).SetEase(Ease::Linear);
    host::FillTo(plain, 1.0f, 1.0f).SetEase(Ease::Linear);
    scene.Frame(0.25f);
    EXPECT_FLOAT_EQ(plain.alpha, 0.75f);
    EXPECT_FLOAT_EQ(plain.fill, 0.25f);
}

TEST_F(GraphicTweens, ColourTweensEveryChannel) {
    tinted.color = Color::Black();
    // Alpha runs as well: black starts opaque, so half way to an alpha of 0 it reads 0.5.
    host::ColorTo(tinted, Color(1.0f, 0.5f, 0.0f, 0.0f), 1.0f).SetEase(Ease::Linear);
    scene.Frame(0.5f);
    ExpectColorNear(tinted.color, Color(0.5f, 0.25f, 0.0f, 0.5f), "half way");
    scene.Frame(0.5f);
    EXPECT_EQ(tinted.color, Color(1.0f, 0.5f, 0.0f, 0.0f));
}

TEST_F(GraphicTweens, FillRunsUpAndDownForever) {
    // A clock face filling over five seconds and emptying over five, again and again.
    filled.fill = 0.0f;
    // A loop count of -1 repeats without end, and Yoyo runs each second pass backwards. A frame of
    // 2.5 seconds is half a pass, which gives 0.5, 1, 0.5, 0 and then the same again.
    host::FillTo(filled, 1.0f, 5.0f).SetEase(Ease::Linear).SetLoops(-1, host::LoopType::Yoyo);
    const std::vector<float> expected = {0.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f};
    for (float fill : expected) {
        scene.Frame(2.5f);
        EXPECT_FLOAT_EQ(filled.fill, fill);
    }
}

TEST_F(GraphicTweens, TheComponentIsTheTargetNotItsNode) {
    // Both tweens last one second, so they are still running when the kill calls below count them.
    Tween fade = host::FadeTo(group, 0.0f, 1.0f);
    Tween move = host::LocalMoveTo(node, {100, 0}, 1.0f);
    scene.Frame(0.5f);

    // Only the move is counted, since the fade belongs to the component. Killing by node therefore
    // leaves the tweens of its components running.
    EXPECT_EQ(host::KillTweens(node), 1);
    EXPECT_TRUE(fade.IsActive());
    EXPECT_TRUE(move.IsDone());
    EXPECT_EQ(host::KillTweens(tinted), 0);
    EXPECT_EQ(host::CompleteTweens(group), 1);
    EXPECT_EQ(group.alpha, 0.0f);
}

TEST_F(GraphicTweens, AFreedComponentsTweenEndsSilently) {
    Node& doomed = scene.Root().CreateChild("Doomed");
    Filled& fill = doomed.AddComponent<Filled>();
    hosttest::Log log;
    // The callback refers to a local that goes before the fixture's scene does, so the tween has
    // to be over when the test ends.
    Tween tween = host::FillTo(fill, 0.0f, 1.0f).OnKill([&log] { log.Add("kill"); });
    doomed.Destroy();
    scene.Frame(0.25f);
    scene.Frame(0.25f);
    EXPECT_TRUE(tween.IsDone());
    // Losing the target ends the tween without the kill callback. The test does not read fill any
    // more, as its component went with the node.
    EXPECT_EQ(log.Take(), std::vector<std::string>{});
}

TEST(PropertyTweens, AnimateVectorsAndColoursThroughGetterAndSetter) {
    Scene scene;
    Node& owner = scene.Root().CreateChild("Owner");
    Vector2 point{1, 1};
    Color color = Color::White();
    // The lambdas hold references to locals, which must stay alive while frames run. Being
    // relative, the tween ends at (1, 1) + (2, -4) = (3, -3) and passes (2, -1) half way.
    host::PropertyTo<Vector2>(
        owner, [&point] { return point; }, [&point](Vector2 v) { point = v; }, {2, -4}, 1.0f)
        .SetEase(Ease::Linear)
        .SetRelative();
    host::PropertyTo<Color>(
        owner, [&color] { return color; }, [&color](Color c) { color = c; }, Color::Clear(), 1.0f)
        .SetEase(Ease::Linear)
        .SetLoops(2, host::LoopType::Incremental);

    scene.Frame(0.5f);
    EXPECT_EQ(point, (Vector2{2, -1}));
    ExpectColorNear(color, Color(0.5f, 0.5f, 0.5f, 0.5f), "half way");
    scene.Frame(0.5f);
    EXPECT_EQ(point, (Vector2{3, -3}));
    scene.Frame(1.0f);
    // The first pass goes from 1 to 0 and the second adds the same change of -1 again, so channels
    // reach -1. The tween must not clamp colours to the range 0 to 1.
    ExpectColorNear(color, Color(-1.0f, -1.0f, -1.0f, -1.0f), "two increments");
}
