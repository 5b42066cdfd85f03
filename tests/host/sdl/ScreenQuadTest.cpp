/*
 * Checks how a local rectangle, carried through a world transform and then a window map, becomes
 * the upright rectangle, angle and flip that SDL draws with. The parameterised cases share one
 * window map and compare the result with numbers worked out by hand. A separate test covers the
 * order of rotation and stretch that leaves no such rectangle, where the answer must be an empty
 * optional.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "host/core/Transform2D.h"
#include "host/sdl/ScreenQuad.h"

namespace {

using host::Rect;
using host::Transform2D;
using host::sdl::ScreenQuad;

// The world-to-window map of a 720 x 1280 window at scale 1 (y flips).
constexpr Transform2D kWindow{1.0f, 0.0f, 0.0f, -1.0f, 0.0f, 1280.0f};

// One map and the quad expected from it. The world side has y up, while the expected side is in
// window pixels with y down.
struct QuadCase {
    std::string name;
    Transform2D world;
    Rect local;
    // The rectangle before the angle is applied, so a quarter turn still expects 100 x 50 and not
    // 50 x 100.
    SDL_FRect rect;
    double angle;
    SDL_RendererFlip flip;
};

// Test names print as the case's name.
void PrintTo(const QuadCase& c, std::ostream* out) {
    *out << c.name;
}

class ScreenQuadTest : public ::testing::TestWithParam<QuadCase> {};

TEST_P(ScreenQuadTest, MapsTheLocalRectangle) {
    const QuadCase& c = GetParam();
    // The rightmost map acts first: local to world, then world to window. In "Plain" the centre
    // (200, 300) lands on (200, 1280 - 300 = 980), and taking off half the size gives the corner
    // (150, 955).
    const std::optional<ScreenQuad> quad = ScreenQuad::Of(kWindow * c.world, c.local);
    ASSERT_TRUE(quad.has_value());
    EXPECT_NEAR(quad->rect.x, c.rect.x, 1e-3f);
    EXPECT_NEAR(quad->rect.y, c.rect.y, 1e-3f);
    EXPECT_NEAR(quad->rect.w, c.rect.w, 1e-3f);
    EXPECT_NEAR(quad->rect.h, c.rect.h, 1e-3f);
    // Angles are compared as plain numbers, so an equivalent turn such as 270 for -90 would fail.
    EXPECT_NEAR(quad->angle, c.angle, 1e-3);
    EXPECT_EQ(quad->flip, c.flip);
}

// "Scaled" gives 200 x 25 with its top at 980 - 12.5 = 967.5. A mirror across x is expected as a
// half turn plus a vertical flip, which is the same picture as a horizontal flip without a turn.
// In "OffCentrePivot" the top edge is at world y 20, hence window y 1260.
INSTANTIATE_TEST_SUITE_P(
    Maps, ScreenQuadTest,
    ::testing::Values(
        // A 100 x 50 rectangle centred on (200, 300): its top edge is 25 above the centre.
        QuadCase{"Plain",
                 Transform2D::FromTRS({200, 300}, 0, {1, 1}),
                 {-50, -25, 100, 50},
                 {150, 955, 100, 50},
                 0.0,
                 SDL_FLIP_NONE},
        QuadCase{"Scaled",
                 Transform2D::FromTRS({200, 300}, 0, {2, 0.5f}),
                 {-50, -25, 100, 50},
                 {100, 967.5f, 200, 25},
                 0.0,
                 SDL_FLIP_NONE},
        // Counter-clockwise in world space is clockwise turned the other way in the window.
        QuadCase{"QuarterTurn",
                 Transform2D::FromTRS({200, 300}, 90, {1, 1}),
                 {-50, -25, 100, 50},
                 {150, 955, 100, 50},
                 -90.0,
                 SDL_FLIP_NONE},
        QuadCase{"MirroredAcross",
                 Transform2D::FromTRS({200, 300}, 0, {-1, 1}),
                 {-50, -25, 100, 50},
                 {150, 955, 100, 50},
                 180.0,
                 SDL_FLIP_VERTICAL},
        QuadCase{"MirroredUpDown",
                 Transform2D::FromTRS({200, 300}, 0, {1, -1}),
                 {-50, -25, 100, 50},
                 {150, 955, 100, 50},
                 0.0,
                 SDL_FLIP_VERTICAL},
        QuadCase{"OffCentrePivot",
                 Transform2D::FromTRS({0, 0}, 0, {1, 1}),
                 {0, 0, 10, 20},
                 {0, 1260, 10, 20},
                 0.0,
                 SDL_FLIP_NONE}),
    [](const auto& info) { return info.param.name; });

TEST(ScreenQuadSkewTest, SkewingMapsHaveNoQuad) {
    // A rotated child under a parent stretched along one axis becomes a parallelogram.
    const Transform2D parent = Transform2D::FromTRS({0, 0}, 0, {3, 1});
    const Transform2D child = Transform2D::FromTRS({0, 0}, 45, {1, 1});
    // The child turns first and the stretch comes second: edge directions (1, 1) and (-1, 1)
    // become (3, 1) and (-3, 1), which are no longer at right angles.
    EXPECT_FALSE(ScreenQuad::Of(kWindow * parent * child, {-10, -10, 20, 20}).has_value());
    // With the stretch first, the square becomes a 60 x 20 rectangle, and turning that keeps its
    // right angles.
    EXPECT_TRUE(ScreenQuad::Of(kWindow * child * parent, {-10, -10, 20, 20}).has_value());
}

}  // namespace
