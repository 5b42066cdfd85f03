/*
 * Checks the easing curves against tables of expected values sampled at five shared times. One
 * table covers the curves with their default parameter and serves both the formula test and the
 * test of the end points. The later tests pass a third argument to EaseValue, which is the pull
 * for Back curves and the number of strokes for Flash.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "host/tween/Ease.h"

using host::Ease;
using host::EaseValue;

namespace {

struct EaseCase {
    Ease ease;
    const char* name;
    // Values at t = 0, 0.25, 0.5, 0.75 and 1.
    std::array<float, 5> values;
};

// The textbook formulas, worked out by hand (Back with the pull 1.70158).
const EaseCase kCases[] = {
    {Ease::Linear, "Linear", {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}},
    {Ease::InSine, "InSine", {0.0f, 0.0761205f, 0.2928932f, 0.6173166f, 1.0f}},
    {Ease::OutSine, "OutSine", {0.0f, 0.3826834f, 0.7071068f, 0.9238795f, 1.0f}},
    {Ease::InOutSine, "InOutSine", {0.0f, 0.1464466f, 0.5f, 0.8535534f, 1.0f}},
    {Ease::InQuad, "InQuad", {0.0f, 0.0625f, 0.25f, 0.5625f, 1.0f}},
    {Ease::OutQuad, "OutQuad", {0.0f, 0.4375f, 0.75f, 0.9375f, 1.0f}},
    {Ease::InOutQuad, "InOutQuad", {0.0f, 0.125f, 0.5f, 0.875f, 1.0f}},
    {Ease::InCubic, "InCubic", {0.0f, 0.015625f, 0.125f, 0.421875f, 1.0f}},
    {Ease::OutCubic, "OutCubic", {0.0f, 0.578125f, 0.875f, 0.984375f, 1.0f}},
    {Ease::InOutCubic, "InOutCubic", {0.0f, 0.0625f, 0.5f, 0.9375f, 1.0f}},
    {Ease::InBack, "InBack", {0.0f, -0.0641366f, -0.0876975f, 0.1825903f, 1.0f}},
    {Ease::OutBack, "OutBack", {0.0f, 0.8174097f, 1.0876975f, 1.0641366f, 1.0f}},
    {Ease::InOutBack, "InOutBack", {0.0f, -0.0996818f, 0.5f, 1.0996818f, 1.0f}},
    {Ease::Flash, "Flash", {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}},
};

// Index i here belongs to index i of each values array, so a changed or added time needs new
// numbers in both tables. These quarters are exact in binary, so no rounding enters through t.
constexpr std::array<float, 5> kTimes = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};

}  // namespace

TEST(Ease, CurvesMatchTheirFormulas) {
    for (const EaseCase& c : kCases) {
        for (std::size_t i = 0; i < kTimes.size(); ++i) {
            // The table is rounded to seven decimals, hence the tolerance. For example, InBack at
            // 0.5 is 0.25 * (2.70158 * 0.5 - 1.70158) = -0.0876975.
            EXPECT_NEAR(EaseValue(c.ease, kTimes[i]), c.values[i], 1e-5f)
                << c.name << " at t = " << kTimes[i];
        }
    }
}

// Ends are compared exactly, so a tween lands on its target without a rounding residue. Flash
// passes only because its default parameter, 1.70158, counts as one whole stroke; an even number
// of strokes would end at 0.
TEST(Ease, EndsAreExactAndProgressIsClamped) {
    for (const EaseCase& c : kCases) {
        EXPECT_EQ(EaseValue(c.ease, 0.0f), 0.0f) << c.name;
        EXPECT_EQ(EaseValue(c.ease, 1.0f), 1.0f) << c.name;
        EXPECT_EQ(EaseValue(c.ease, -0.5f), 0.0f) << c.name;
        EXPECT_EQ(EaseValue(c.ease, 2.0f), 1.0f) << c.name;
    }
}

TEST(Ease, DefaultCurveIsOutQuad) {
    EXPECT_EQ(host::kDefaultEase, Ease::OutQuad);
    EXPECT_FLOAT_EQ(host::kDefaultOvershoot, 1.70158f);
    const host::EaseCurve curve;
    EXPECT_EQ(curve(0.5f), EaseValue(Ease::OutQuad, 0.5f));
}

TEST(Ease, OvershootSetsThePullOfBackCurves) {
    struct Case {
        Ease ease;
        float overshoot;
        float t;
        float value;
    };
    // In the last row u is -0.75, so the value is 1 + 0.5625 * 0.5 = 1.28125, already past the end
    // at a quarter of the time.
    const Case cases[] = {
        // No pull: InBack is t^3 and OutBack 1 - (1 - t)^3.
        {Ease::InBack, 0.0f, 0.5f, 0.125f},
        {Ease::OutBack, 0.0f, 0.5f, 0.875f},
        // Pull 5: t^2 (6 t - 5) and 1 + u^2 (6 u + 5) with u = t - 1.
        {Ease::InBack, 5.0f, 0.5f, -0.5f},
        {Ease::OutBack, 5.0f, 0.5f, 1.5f},
        {Ease::OutBack, 5.0f, 0.25f, 1.0f + 0.5625f * (6.0f * -0.75f + 5.0f)},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(EaseValue(c.ease, c.t, c.overshoot), c.value, 1e-5f)
            << static_cast<int>(c.ease) << " overshoot " << c.overshoot << " t " << c.t;
    }
}

TEST(Ease, FlashRunsWholeStrokesBetweenStartAndEnd) {
    struct Case {
        float strokes;
        std::array<float, 5> values;  // at t = 0, 0.25, 0.5, 0.75, 1
    };
    // The value zigzags between 0 and 1, one leg per stroke. With three strokes, t = 0.5 is 1.5
    // strokes in, half way down the second, so 0.5; t = 0.75 is 2.25 strokes in, a quarter up the
    // third, so 0.25. Odd counts finish at 1 and even counts back at 0.
    const Case cases[] = {
        {1.0f, {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}},
        {2.0f, {0.0f, 0.5f, 1.0f, 0.5f, 0.0f}},
        {3.0f, {0.0f, 0.75f, 0.5f, 0.25f, 1.0f}},
        {4.0f, {0.0f, 1.0f, 0.0f, 1.0f, 0.0f}},
        // The whole part counts; less than one stroke is one.
        {2.9f, {0.0f, 0.5f, 1.0f, 0.5f, 0.0f}},
        {0.0f, {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}},
    };
    for (const Case& c : cases) {
        for (std::size_t i = 0; i < kTimes.size(); ++i) {
            EXPECT_NEAR(EaseValue(Ease::Flash, kTimes[i], c.strokes), c.values[i], 1e-6f)
                << c.strokes << " strokes at t = " << kTimes[i];
        }
    }
}
