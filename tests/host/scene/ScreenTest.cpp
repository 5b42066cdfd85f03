/*
 * Checks how a window of any size is fitted to the fixed logical screen of 720 x 1280 units. The
 * content is scaled uniformly and centred, with bars filling the rest, and points convert both
 * ways between window and logical coordinates. The two systems run in opposite vertical
 * directions, so the viewport's top-left corner in the window is logical (0, 1280).
 */
#include <gtest/gtest.h>

#include <string>

#include "host/core/Rect.h"
#include "host/scene/Screen.h"

using host::Rect;
using host::Screen;
using host::Vector2;

struct LetterboxCase {
    int width;
    int height;
    float scale;
    Rect viewport;
};

class Letterbox : public ::testing::TestWithParam<LetterboxCase> {};

// The scale is the smaller of width / 720 and height / 1280. For 1920 x 1080 that is 1080 / 1280 =
// 0.84375, giving a width of 607.5 and a left bar of (1920 - 607.5) / 2 = 656.25. These values are
// exact in binary, so the viewport can be compared without a tolerance.
TEST_P(Letterbox, ScalesUniformlyCentresAndMapsBothWays) {
    const LetterboxCase c = GetParam();
    Screen screen;
    screen.SetWindowSize(c.width, c.height);
    EXPECT_FLOAT_EQ(screen.Scale(), c.scale);
    EXPECT_EQ(screen.Viewport(), c.viewport);

    const Vector2 topLeft{c.viewport.x, c.viewport.y};
    const Vector2 bottomRight = topLeft + c.viewport.Size();
    EXPECT_EQ(screen.WindowToLogical(topLeft), (Vector2{0, 1280}));
    EXPECT_EQ(screen.WindowToLogical(bottomRight), (Vector2{720, 0}));
    const Vector2 logical{123, 456};
    const Vector2 back = screen.WindowToLogical(screen.LogicalToWindow(logical));
    EXPECT_NEAR(back.x, logical.x, 1e-3f);
    EXPECT_NEAR(back.y, logical.y, 1e-3f);
    EXPECT_TRUE(screen.IsInsideViewport(topLeft + Vector2{1, 1}));
}

INSTANTIATE_TEST_SUITE_P(Windows, Letterbox,
                         ::testing::Values(LetterboxCase{720, 1280, 1.0f, {0, 0, 720, 1280}},
                                           LetterboxCase{1440, 2560, 2.0f, {0, 0, 1440, 2560}},
                                           LetterboxCase{1080, 1280, 1.0f, {180, 0, 720, 1280}},
                                           LetterboxCase{720, 1600, 1.0f, {0, 160, 720, 1280}},
                                           LetterboxCase{360, 1280, 0.5f, {0, 320, 360, 640}},
                                           LetterboxCase{
                                               1920, 1080, 0.84375f, {656.25f, 0, 607.5f, 1080}}));

TEST(Screen, PointsInTheBarsMapOutsideTheLogicalArea) {
    Screen screen;
    screen.SetWindowSize(1080, 1280);
    EXPECT_FALSE(screen.IsInsideViewport({100, 640}));
    // The left bar is (1080 - 720) / 2 = 180 wide, so x = 100 maps to -80 instead of being clamped
    // to the edge.
    EXPECT_LT(screen.WindowToLogical({100, 640}).x, 0.0f);
    // Sizes of zero or less are raised to 1, which keeps the scale above zero for the division
    // back to logical units.
    screen.SetWindowSize(0, -5);
    EXPECT_EQ(screen.WindowWidth(), 1);
    EXPECT_EQ(screen.WindowHeight(), 1);
}

TEST(Screen, SafeAreaIsTheWholeScreenUntilSet) {
    Screen screen;
    EXPECT_EQ(screen.SafeArea(), (Rect{0, 0, 720, 1280}));
    screen.SetSafeArea({0, 40, 720, 1180});
    EXPECT_EQ(screen.SafeArea(), (Rect{0, 40, 720, 1180}));
}
