/*
 * Checks the tweens that move, scale, turn, shake and jump a node, sampling them half way and at
 * the end. The fixture puts the node under a shifted and doubled parent, so a tween that confuses
 * world with local space gives wrong numbers. Tables of cases share one node, which is why each
 * case first resets what it is about to animate. The paths behind shakes and jumps are also tested
 * on their own through ShakeTrack and JumpTrack, without a scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "host/scene/Scene.h"
#include "host/tween/JumpTrack.h"
#include "host/tween/NodeTweens.h"
#include "host/tween/ShakeTrack.h"
#include "host/tween/TweenSystem.h"

using host::Ease;
using host::Node;
using host::RotateMode;
using host::Scene;
using host::ShakeSettings;
using host::Tween;
using host::Vector2;

namespace {

void ExpectNear(Vector2 actual, Vector2 expected, const std::string& what) {
    // World coordinates here are in the hundreds, where neighbouring floats lie up to about
    // 0.00006 apart, so the tolerance leaves room for a few conversions through the parent.
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

// A node under a moved, doubled parent, so that its world and local values differ.
class NodeTweens : public ::testing::Test {
  protected:
    // The references below are bound before this body runs. The doubled scale turns the node's
    // local offset of 10 into 20, giving 460 + 20 = 480 and 640 + 20 = 660.
    NodeTweens() {
        parent.SetLocalPosition({100.0f, 0.0f});  // world (460, 640)
        parent.SetLocalScale({2.0f, 2.0f});
        node.SetLocalPosition({10.0f, 10.0f});  // world (480, 660)
    }

    Scene scene;
    Node& parent = scene.Root().CreateChild("Parent");
    Node& node = parent.CreateChild("Node");
};

}  // namespace

TEST_F(NodeTweens, MoveAndScaleReachTheirValuesAlongTheWay) {
    struct Case {
        const char* name;
        // Wrapped in std::function because each lambda has a type of its own and the table needs
        // one type for them all.
        std::function<Tween(Node&)> make;
        std::function<Vector2(const Node&)> read;
        Vector2 half;
        Vector2 end;
    };
    const auto world = [](const Node& n) { return n.WorldPosition(); };
    const auto local = [](const Node& n) { return n.LocalPosition(); };
    const auto scale = [](const Node& n) { return n.LocalScale(); };
    // The half values are midpoints between the reset state and the end. World x goes from 480 to
    // 400 and so passes 440, while y stays at 660, as a single-axis tween must leave the other
    // axis alone.
    const Case cases[] = {
        {"world position",
         [](Node& n) {
             return host::MoveTo(n, {500, 700}, 1);
         },
         world,
         {490, 680},
         {500, 700}},
        {"world x",
         [](Node& n) { return host::MoveXTo(n, 400, 1); },
         world,
         {440, 660},
         {400, 660}},
        {"world y",
         [](Node& n) { return host::MoveYTo(n, 600, 1); },
         world,
         {480, 630},
         {480, 600}},
        {"local position",
         [](Node& n) {
             return host::LocalMoveTo(n, {30, -10}, 1);
         },
         local,
         {20, 0},
         {30, -10}},
        {"local x",
         [](Node& n) { return host::LocalMoveXTo(n, -10, 1); },
         local,
         {0, 10},
         {-10, 10}},
        {"local y",
         [](Node& n) { return host::LocalMoveYTo(n, 50, 1); },
         local,
         {10, 30},
         {10, 50}},
        {"anchored position",
         [](Node& n) {
             // Half way is (5, -145), which holds only if the anchored position starts at (10,
             // 10), the same as the local position that was reset.
             return host::AnchoredMoveTo(n, {0, -300}, 1);
         },
         [](const Node& n) { return n.Layout().anchoredPosition; },
         {5, -145},
         {0, -300}},
        {"scale",
         [](Node& n) {
             return host::ScaleTo(n, Vector2{3, 0}, 1);
         },
         scale,
         {2, 0.5f},
         {3, 0}},
        {"uniform scale",
         [](Node& n) { return host::ScaleTo(n, 0.0f, 1); },
         scale,
         {0.5f, 0.5f},
         {0, 0}},
        {"scale x", [](Node& n) { return host::ScaleXTo(n, 2, 1); }, scale, {1.5f, 1}, {2, 1}},
        {"scale y",
         [](Node& n) { return host::ScaleYTo(n, 0.85f, 1); },
         scale,
         {1, 0.925f},
         {1, 0.85f}},
    };
    for (const Case& c : cases) {
        // Without this reset a case would start where the one before ended, and its half way value
        // would be off.
        node.SetLocalPosition({10, 10});
        node.SetLocalScale({1, 1});
        Tween tween = c.make(node).SetEase(Ease::Linear);
        scene.Frame(0.5f);
        ExpectNear(c.read(node), c.half, std::string(c.name) + " half way");
        scene.Frame(0.5f);
        ExpectNear(c.read(node), c.end, std::string(c.name) + " at the end");
        // The tween has to be complete in the very frame that reaches its duration, not one frame
        // later.
        EXPECT_TRUE(tween.IsCompleted()) << c.name;
    }
}

TEST_F(NodeTweens, RotationTurnsTheWayItsModeSays) {
    struct Case {
        const char* name;
        float start;
        float degrees;
        RotateMode mode;
        float half;
        float end;
    };
    // Shortest shifts the start by whole turns to get near the target: 350 counts as -10, so the
    // way to 10 passes 0, and 720 counts as 0. Beyond360 takes the numbers as they are, so 350 to
    // 10 runs backwards through 180. Relative adds to the start, so 30 and 90 make 120.
    const Case cases[] = {
        {"shortest across zero", 350, 10, RotateMode::Shortest, 0, 10},
        {"shortest backwards", 13, -6, RotateMode::Shortest, 3.5f, -6},
        {"shortest from a full turn", 720, 90, RotateMode::Shortest, 45, 90},
        {"beyond 360", 350, 10, RotateMode::Beyond360, 180, 10},
        {"relative full turn", 0, -360, RotateMode::Relative, -180, -360},
        {"relative from an angle", 30, 90, RotateMode::Relative, 75, 120},
    };
    for (const Case& c : cases) {
        node.SetLocalRotation(c.start);
        host::LocalRotateTo(node, c.degrees, 1, c.mode).SetEase(Ease::Linear);
        scene.Frame(0.5f);
        EXPECT_NEAR(node.LocalRotation(), c.half, 1e-3f) << c.name;
        scene.Frame(0.5f);
        // The end is exact and keeps its sign and full turns: -360 is not folded to 0.
        EXPECT_EQ(node.LocalRotation(), c.end) << c.name;
    }
}

TEST_F(NodeTweens, WorldRotationAllowsForTheParents) {
    // The node starts at a world angle of 30, so half way to 90 is 60. At the end its local angle
    // is 90 - 30 = 60.
    parent.SetLocalRotation(30);
    node.SetLocalRotation(0);
    host::RotateTo(node, 90, 1).SetEase(Ease::Linear);
    scene.Frame(0.5f);
    EXPECT_NEAR(node.WorldRotation(), 60, 1e-3f);
    scene.Frame(0.5f);
    EXPECT_NEAR(node.WorldRotation(), 90, 1e-3f);
    EXPECT_NEAR(node.LocalRotation(), 60, 1e-3f);

    // Made relative after the fact.
    host::RotateTo(node, 90, 1).SetEase(Ease::Linear).SetRelative();
    scene.Frame(1.0f);
    EXPECT_NEAR(node.WorldRotation(), 180, 1e-3f);
}

TEST_F(NodeTweens, EndlessRelativeTurnKeepsTurningAtConstantSpeed) {
    node.SetLocalRotation(0);
    host::LocalRotateTo(node, -360, 7, RotateMode::Relative)
        .SetEase(Ease::Linear)
        .SetLoops(-1, host::LoopType::Incremental);
    // A frame of 1.75 seconds is a quarter of the seven second turn, or -90 degrees. Sixteen
    // frames cover four loops and reach -1440, so the angle must carry on over each loop boundary
    // instead of jumping back to 0.
    for (int frame = 1; frame <= 16; ++frame) {
        scene.Frame(1.75f);
        EXPECT_NEAR(node.LocalRotation(), -90.0f * frame, 1e-2f) << "frame " << frame;
    }
}

TEST(ShakePath, StrokesFollowVibratoStrengthAndFadeOut) {
    struct Case {
        const char* name;
        float duration;
        ShakeSettings settings;
        std::size_t strokes;
    };
    // The count is duration times vibrato, with a minimum of two: 0.3 seconds at the default of 10
    // make 3 strokes, and 0.05 seconds would make only half a stroke.
    const Case cases[] = {
        {"play button", 0.3f, {.strength = {0.4f, 0.4f}}, 3},
        {"counter", 1.0f, {.strength = {1, 1}}, 10},
        {"wide, not fading", 0.5f, {.strength = {30, 5}, .fadeOut = false}, 5},
        {"at least two strokes", 0.05f, {.vibrato = 10}, 2},
    };
    for (const Case& c : cases) {
        const std::vector<Vector2> offsets = host::ShakeTrack::Offsets(c.duration, c.settings, 7);
        // An assertion that stops the test, since back() on an empty vector below would be
        // undefined.
        ASSERT_EQ(offsets.size(), c.strokes) << c.name;
        EXPECT_EQ(offsets.back(), Vector2{}) << c.name;
        // Leaves out the last offset, which is zero so that the shake ends where it began.
        for (std::size_t i = 0; i + 1 < offsets.size(); ++i) {
            // Offsets lie on an ellipse of the strength, shrinking steadily when fading out.
            const Vector2 unit{offsets[i].x / c.settings.strength.x,
                               offsets[i].y / c.settings.strength.y};
            // With three strokes the lengths are 1, 0.5 and then the final 0. The divisor is at
            // least 1 because no case has fewer than two strokes.
            const float expected =
                c.settings.fadeOut ? 1.0f - static_cast<float>(i) / (offsets.size() - 1) : 1.0f;
            EXPECT_NEAR(unit.Length(), expected, 1e-4f) << c.name << " stroke " << i;
        }
    }
}

TEST(ShakePath, RandomnessBoundsTheTurnBetweenStrokes) {
    for (const float randomness : {0.0f, 45.0f, 90.0f}) {
        const ShakeSettings settings{.vibrato = 40, .randomness = randomness, .fadeOut = false};
        const std::vector<Vector2> offsets = host::ShakeTrack::Offsets(1.0f, settings, 3);
        // Starts at 1 because a turn needs a stroke before it, and stops short of the final zero
        // offset, whose length would make the cosine a division by zero.
        for (std::size_t i = 1; i + 1 < offsets.size(); ++i) {
            // The angle between a stroke's end and the reverse of the one before.
            const Vector2 back = -offsets[i - 1];
            const float cosine = (back.x * offsets[i].x + back.y * offsets[i].y) /
                                 (back.Length() * offsets[i].Length());
            // Rounding can push the cosine slightly past 1, where acos returns NaN and the
            // comparison would fail.
            const float degrees = std::acos(std::clamp(cosine, -1.0f, 1.0f)) * 180.0f / 3.14159265f;
            // Near a cosine of 1 the angle is very sensitive: an error of 0.0000001 already shows
            // up as about 0.026 degrees, so even a randomness of 0 needs some slack.
            EXPECT_LE(degrees, randomness + 0.05f) << "randomness " << randomness;
        }
    }
}

TEST(ShakePath, SameSeedSamePathOtherSeedOtherPath) {
    const ShakeSettings settings;
    EXPECT_EQ(host::ShakeTrack::Offsets(1, settings, 11),
              host::ShakeTrack::Offsets(1, settings, 11));
    EXPECT_NE(host::ShakeTrack::Offsets(1, settings, 11),
              host::ShakeTrack::Offsets(1, settings, 12));
}

TEST_F(NodeTweens, ShakeScaleWandersWithinItsStrengthAndComesBack) {
    node.SetLocalScale({1, 1});
    Tween shake = host::ShakeScale(node, 0.3f, {.strength = {0.4f, 0.4f}, .seed = 5});
    // Guards against an empty pass: a shake that did nothing would also stay within the bounds and
    // end at (1, 1).
    bool moved = false;
    for (int frame = 0; frame < 5; ++frame) {
        scene.Frame(0.05f);
        const Vector2 offset = node.LocalScale() - Vector2{1, 1};
        EXPECT_LE(std::abs(offset.x), 0.4f + 1e-4f);
        EXPECT_LE(std::abs(offset.y), 0.4f + 1e-4f);
        moved = moved || offset.Length() > 0.01f;
    }
    EXPECT_TRUE(moved);
    // The sixth frame of 0.05 seconds completes the 0.3, and the scale must then be back exactly,
    // with no drift left over.
    scene.Frame(0.05f);
    EXPECT_TRUE(shake.IsCompleted());
    EXPECT_EQ(node.LocalScale(), (Vector2{1, 1}));
}

TEST_F(NodeTweens, ShakesAreRepeatableFromASeed) {
    // Records the positions of a shake of `shaken`, made by `make`, frame by frame.
    const auto path = [this](Node& shaken, const std::function<void()>& make) {
        // Each recording starts from the same place and its ten frames span the whole 0.5 seconds,
        // so paths can be compared directly and one shake is over before the next begins.
        shaken.SetLocalPosition({0, 0});
        make();
        std::vector<Vector2> positions;
        for (int frame = 0; frame < 10; ++frame) {
            scene.Frame(0.05f);
            positions.push_back(shaken.LocalPosition());
        }
        return positions;
    };
    const ShakeSettings seeded{.strength = {20, 20}, .seed = 99};
    const auto first = path(node, [&] { host::ShakePosition(node, 0.5f, seeded); });
    EXPECT_EQ(path(node, [&] { host::ShakePosition(node, 0.5f, seeded); }), first);

    // Without a seed, each shake draws a new one from the system, whose sequence can restart.
    host::TweenSystem& system = host::TweenSystem::Of(scene);
    const ShakeSettings unseeded{.strength = {20, 20}};
    system.SetSeed(1);
    const auto drawn = path(node, [&] { host::ShakePosition(node, 0.5f, unseeded); });
    // The second unseeded shake takes the next seed in the sequence and so differs. Setting the
    // system's seed to 1 again brings back the first path.
    EXPECT_NE(path(node, [&] { host::ShakePosition(node, 0.5f, unseeded); }), drawn);
    system.SetSeed(1);
    EXPECT_EQ(path(node, [&] { host::ShakePosition(node, 0.5f, unseeded); }), drawn);
}

TEST(JumpPath, LiftRisesAndFallsOncePerJump) {
    struct Case {
        float eased;
        int jumps;
        float lift;  // for a height of 100
    };
    // Each jump is a parabola, 4 * height * p * (1 - p), with p the progress within that jump. At
    // 0.25 with one jump this is 400 * 0.25 * 0.75 = 75; with two jumps p is 0.5, the top.
    // Progress outside 0 to 1, as Back curves produce, gives no lift.
    const Case cases[] = {
        {0.0f, 1, 0.0f}, {0.25f, 1, 75.0f},  {0.5f, 1, 100.0f}, {1.0f, 1, 0.0f}, {0.25f, 2, 100.0f},
        {0.5f, 2, 0.0f}, {0.75f, 2, 100.0f}, {1.0f, 2, 0.0f},   {1.2f, 1, 0.0f}, {-0.1f, 1, 0.0f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(host::JumpTrack::Lift(c.eased, 100, c.jumps), c.lift, 1e-3f)
            << c.eased << " of " << c.jumps;
        EXPECT_NEAR(host::JumpTrack::Lift(c.eased, -100, c.jumps), -c.lift, 1e-3f);
    }
}

TEST_F(NodeTweens, JumpArcsToTheEndPoint) {
    struct Case {
        const char* name;
        float height;
        int jumps;
        Vector2 half;
    };
    // The straight line from (480, 660) to (520, 640) passes (500, 650), and the lift is added to
    // y. The height counts in world units: 100 gives 750, unaffected by the parent's doubled
    // scale.
    const Case cases[] = {
        {"one arc up", 100, 1, {500, 750}},
        {"one arc down", -40, 1, {500, 610}},
        {"two arcs: on the ground half way", 100, 2, {500, 650}},
        {"no jumps counts as one", 100, 0, {500, 750}},
    };
    for (const Case& c : cases) {
        node.SetWorldPosition({480, 660});
        Tween jump = host::JumpTo(node, {520, 640}, c.height, c.jumps, 1).SetEase(Ease::Linear);
        scene.Frame(0.5f);
        ExpectNear(node.WorldPosition(), c.half, c.name);
        scene.Frame(0.5f);
        ExpectNear(node.WorldPosition(), {520, 640}, c.name);
        EXPECT_TRUE(jump.IsCompleted()) << c.name;
    }

    node.SetLocalPosition({0, 0});
    // Here both the end point and the height are in the parent's space, so the top of the arc is
    // at (20, 10).
    host::LocalJumpTo(node, {40, 0}, 10, 1, 1).SetEase(Ease::Linear);
    scene.Frame(0.5f);
    ExpectNear(node.LocalPosition(), {20, 10}, "local jump");
}

// Has a suite name of its own because GoogleTest does not allow TEST and TEST_F to share one. For
// a node without a scene the functions return an invalid tween and leave the node where it was.
TEST(NodeTweensOutsideAScene, DoNothing) {
    Node detached("Detached");
    EXPECT_FALSE(host::MoveTo(detached, {1, 1}, 1).IsValid());
    EXPECT_FALSE(host::ShakeScale(detached, 1).IsValid());
    EXPECT_FALSE(host::JumpTo(detached, {1, 1}, 1, 1, 1).IsValid());
    EXPECT_EQ(detached.LocalPosition(), Vector2{});
}
