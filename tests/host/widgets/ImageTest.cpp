/*
 * Checks what part of its picture area an Image draws: a strip for horizontal fill, a polygon for
 * radial fill, and a centred rectangle when the aspect is preserved. The tests are tables whose
 * rows run on a fresh Stage, so no setting carries over from one row to the next. A row sets
 * method, origin, direction and amount first, then asks for the shape of an area that it passes
 * in.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "host/scene/Node.h"
#include "host/scene/Scene.h"
#include "host/widgets/Image.h"
#include "tests/support/HostTestSupport.h"

using host::Image;
using host::ImageFillMethod;
using host::ImageFillOrigin;
using host::Rect;
using host::Scene;
using host::Vector2;
using hosttest::AddBox;
using Points = std::vector<Vector2>;

namespace {

// A 100 x 100 picture area around the origin.
const Rect kArea{-50, -50, 100, 100};

// The image refers into the node tree of the scene, so the scene is declared first: it is built
// before AddBox needs its root.
struct Stage {
    Stage() : image(AddBox(scene.Root(), "Image", {100, 100}).AddComponent<Image>()) {}
    Scene scene;
    Image& image;
};

// The size check returns from this helper on a mismatch, which keeps the loop from indexing past
// the shorter list. The tolerance absorbs the rounding of computed edge points.
void ExpectPoints(const Points& actual, const Points& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-3);
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-3);
    }
}

}  // namespace

// NaN has its own row because it fails every comparison, so an ordinary clamp to 0..1 could let it
// through. It must end as 0.
TEST(Image, FillAmountIsClamped) {
    Stage s;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<std::pair<float, float>> cases = {
        {0.25f, 0.25f}, {-1.0f, 0.0f}, {1.5f, 1.0f}, {nan, 0.0f}};
    for (const auto& [asked, kept] : cases) {
        s.image.SetFillAmount(asked);
        EXPECT_FLOAT_EQ(s.image.FillAmount(), kept);
    }
}

// The strip keeps the full height and grows from the origin's side: 0.25 of 100 from the right is
// 25 wide and starts at 50 - 25 = 25. Top is no horizontal side and behaves like Left. With None
// or Radial360 the rectangle stays whole, whatever the amount.
TEST(Image, HorizontalFillShowsAStripFromItsOrigin) {
    struct Case {
        ImageFillMethod method;
        ImageFillOrigin origin;
        float amount;
        Rect shown;
    };
    const std::vector<Case> cases = {
        {ImageFillMethod::Horizontal, ImageFillOrigin::Left, 0.25f, {-50, -50, 25, 100}},
        {ImageFillMethod::Horizontal, ImageFillOrigin::Right, 0.25f, {25, -50, 25, 100}},
        {ImageFillMethod::Horizontal, ImageFillOrigin::Top, 0.5f, {-50, -50, 50, 100}},
        {ImageFillMethod::Horizontal, ImageFillOrigin::Left, 0.0f, {-50, -50, 0, 100}},
        {ImageFillMethod::None, ImageFillOrigin::Right, 0.25f, kArea},
        {ImageFillMethod::Radial360, ImageFillOrigin::Top, 0.25f, kArea},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        Stage s;
        s.image.SetFillMethod(c.method);
        s.image.SetFillOrigin(c.origin);
        s.image.SetFillAmount(c.amount);
        EXPECT_EQ(s.image.FillRect(kArea), c.shown);
        // A method other than Radial360 must give no polygon; for the radial row this check passes
        // without looking at one.
        EXPECT_TRUE(s.image.RadialFillPolygon(kArea).empty() ||
                    c.method == ImageFillMethod::Radial360);
    }
}

// The fan lists the centre, the starting point on the edge, the corners passed and the end point,
// with y pointing up. An eighth of a turn ends on the corner (50, 50), which appears once and not
// as both corner and end. A full turn repeats the starting point (0, 50) to close the shape.
TEST(Image, RadialFillIsAFanFromTheCentreAlongTheEdge) {
    struct Case {
        const char* what;
        ImageFillOrigin origin;
        bool clockwise;
        float amount;
        Points fan;
    };
    const std::vector<Case> cases = {
        {"nothing", ImageFillOrigin::Top, true, 0.0f, {}},
        {"an eighth clockwise from the top reaches the corner",
         ImageFillOrigin::Top,
         true,
         0.125f,
         {{0, 0}, {0, 50}, {50, 50}}},
        {"a quarter clockwise from the top",
         ImageFillOrigin::Top,
         true,
         0.25f,
         {{0, 0}, {0, 50}, {50, 50}, {50, 0}}},
        {"a quarter counter-clockwise from the top",
         ImageFillOrigin::Top,
         false,
         0.25f,
         {{0, 0}, {0, 50}, {-50, 50}, {-50, 0}}},
        {"a half clockwise from the right",
         ImageFillOrigin::Right,
         true,
         0.5f,
         {{0, 0}, {50, 0}, {50, -50}, {-50, -50}, {-50, 0}}},
        {"everything from the top",
         ImageFillOrigin::Top,
         true,
         1.0f,
         {{0, 0}, {0, 50}, {50, 50}, {50, -50}, {-50, -50}, {-50, 50}, {0, 50}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stage s;
        s.image.SetFillMethod(ImageFillMethod::Radial360);
        s.image.SetFillOrigin(c.origin);
        s.image.SetFillClockwise(c.clockwise);
        s.image.SetFillAmount(c.amount);
        ExpectPoints(s.image.RadialFillPolygon(kArea), c.fan);
    }
}

// The smaller of the two scales wins: 200 x 100 in 100 x 100 gives min(0.5, 1) = 0.5, so 100 x 50
// starting at y -25. A zero or negative side gives no usable ratio.
TEST(Image, PreserveAspectFitsThePictureInTheMiddle) {
    struct Case {
        Vector2 picture;
        Rect drawn;
    };
    const std::vector<Case> cases = {
        {{200, 100}, {-50, -25, 100, 50}},
        {{10, 40}, {-12.5f, -50, 25, 100}},
        {{30, 30}, kArea},
        {{0, 30}, kArea},  // unknown size: the whole rectangle
        {{-5, 30}, kArea},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture.x);
        Stage s;
        // Until the setting is turned on, the picture is stretched over the node's whole
        // rectangle, whatever its size.
        EXPECT_EQ(s.image.DrawRect(c.picture), kArea);
        s.image.SetPreserveAspect(true);
        EXPECT_EQ(s.image.DrawRect(c.picture), c.drawn);
    }
}
