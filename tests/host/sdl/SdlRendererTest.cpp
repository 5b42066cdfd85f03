// What the renderer puts on the screen, read back from the software renderer's output.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "art/ArtNames.h"
#include "host/sdl/SdlRenderer.h"
#include "host/widgets/CanvasGroup.h"
#include "host/widgets/RectMask.h"
#include "host/widgets/Text.h"
#include "tests/support/DrawTestSupport.h"

namespace {

using host::Color;
using host::Node;
using host::Vector2;
using sdltest::AddImage;
using sdltest::At;
using sdltest::Near;
using sdltest::RootLocal;

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

// A world point and the colour expected there.
struct Sample {
    // World units with y up; the test turns them into frame pixels.
    Vector2 world;
    int r, g, b;
};

// The builder fills an empty scene before its first frame, and the samples are read from the
// picture afterwards.
struct SceneCase {
    std::string name;
    std::function<void(Node& root)> build;
    std::vector<Sample> samples;
};

// Test names print as the case's name.
void PrintTo(const SceneCase& c, std::ostream* out) {
    *out << c.name;
}

class SdlRendererSceneTest : public ::testing::TestWithParam<SceneCase> {};

TEST_P(SdlRendererSceneTest, DrawsWhatTheTreeSays) {
    // A new driver per case, so nodes and cached textures do not carry over between scenes.
    xqtest::HeadlessDriver driver;
    ASSERT_TRUE(driver.HasVideo()) << driver.Messages();
    GetParam().build(driver.Scene().Root());
    driver.AdvanceFrames(1);
    const host::PixelImage frame = driver.Capture();
    for (const Sample& s : GetParam().samples) {
        const auto pixel = At(frame, driver.Scene(), s.world);
        // Compares with a tolerance, because blending and rounding can shift a channel slightly:
        // half of 255 is 127.5.
        EXPECT_TRUE(Near(pixel, s.r, s.g, s.b))
            << "at (" << s.world.x << ", " << s.world.y << "): " << sdltest::Describe(pixel);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, SdlRendererSceneTest,
    ::testing::Values(
        SceneCase{"PlainRectangle",
                  [](Node& root) {
                      // Covers x 150 to 250 and y 275 to 325, so the two black samples lie 10 to
                      // the right and 5 above.
                      AddImage(root, "R", RootLocal({200, 300}), {100, 50}, kRed);
                  },
                  {{{200, 300}, 255, 0, 0},
                   {{155, 280}, 255, 0, 0},
                   {{260, 300}, 0, 0, 0},
                   {{200, 330}, 0, 0, 0}}},
        SceneCase{"RotatedQuarterTurn",
                  [](Node& root) {
                      // Turned, it covers x 190 to 210 and y 250 to 350. The sample at (240, 300)
                      // would be red if the turn were lost.
                      AddImage(root, "R", RootLocal({200, 300}), {100, 20}, kRed)
                          .GetNode()
                          .SetLocalRotation(90);
                  },
                  {{{200, 340}, 255, 0, 0}, {{240, 300}, 0, 0, 0}}},
        SceneCase{"SkewedByParentStretch",
                  [](Node& root) {
                      Node& parent = root.CreateChild("P");
                      parent.SetLocalPosition(RootLocal({360, 640}));
                      parent.SetLocalScale({3, 1});
                      // Turned by 45 degrees, the square is a diamond reaching 28.3 from its
                      // centre; the parent's stretch makes that 84.9 across. So 60 to the right is
                      // inside and 35 up is outside. The shape is a parallelogram that no turned
                      // rectangle can cover.
                      AddImage(parent, "R", {}, {40, 40}, kRed).GetNode().SetLocalRotation(45);
                  },
                  {{{360, 640}, 255, 0, 0}, {{420, 640}, 255, 0, 0}, {{360, 675}, 0, 0, 0}}},
        SceneCase{
            "LaterSiblingOnTopChildOverParent",
            [](Node& root) {
                // Covers x 250 to 350, while its sibling starts at 300. At x = 320 both lie on the
                // spot and the later one must win.
                AddImage(root, "A", RootLocal({300, 600}), {100, 100}, kRed);
                Node& b = AddImage(root, "B", RootLocal({350, 600}), {100, 100}, kGreen).GetNode();
                // Placed relative to its parent, so its centre is at (390, 600), within the green
                // square it must cover.
                AddImage(b, "C", {40, 0}, {20, 20}, kBlue);
            },
            {{{280, 600}, 255, 0, 0}, {{320, 600}, 0, 255, 0}, {{390, 600}, 0, 0, 255}}},
        SceneCase{
            "InactiveSubtreeAndDisabledImageAreSkipped",
            [](Node& root) {
                Node& hidden = AddImage(root, "A", RootLocal({200, 200}), {50, 50}, kRed).GetNode();
                // Lands at (200, 300) through its parent. It is active itself and must vanish only
                // because the parent is not.
                AddImage(hidden, "Child", {0, 100}, {50, 50}, kRed);
                hidden.SetActive(false);
                // Here the node stays active and just the image component is switched off.
                AddImage(root, "B", RootLocal({400, 200}), {50, 50}, kRed).SetEnabled(false);
            },
            {{{200, 200}, 0, 0, 0}, {{200, 300}, 0, 0, 0}, {{400, 200}, 0, 0, 0}}},
        SceneCase{"TintAndCanvasGroupAlpha",
                  [](Node& root) {
                      // The tint multiplies the colour: 1 * 0.5 * 255 rounds to 128.
                      AddImage(root, "T", RootLocal({200, 200}), {50, 50}, kRed)
                          .SetTint({0.5f, 0.5f, 0.5f, 1});
                      Node& group = root.CreateChild("G");
                      // The alpha is set on the group and must reach the image below it: white at
                      // one half over black gives 128.
                      group.AddComponent<host::CanvasGroup>().SetAlpha(0.5f);
                      AddImage(group, "W", RootLocal({400, 200}), {50, 50}, Color::White());
                  },
                  {{{200, 200}, 128, 0, 0}, {{400, 200}, 128, 128, 128}}},
        SceneCase{"RectMaskClipsDescendants",
                  [](Node& root) {
                      Node& mask = root.CreateChild("Mask");
                      mask.SetLocalPosition(RootLocal({360, 640}));
                      // The mask lets through x 310 to 410 and y 590 to 690, although the green
                      // image inside runs from 210 to 510.
                      mask.SetSize({100, 100});
                      mask.AddComponent<host::RectMask>();
                      Node& inner = AddImage(mask, "Wide", {}, {300, 40}, kGreen).GetNode();
                      // Covers y 680 to 720, so the sample at 705 would be red if clipping stopped
                      // at direct children.
                      AddImage(inner, "Deeper", {0, 60}, {40, 40}, kRed);
                      // Drawn after the mask and outside it. Blue at x = 500 shows that the clip
                      // is lifted once the masked subtree is done.
                      AddImage(root, "After", RootLocal({360, 400}), {300, 40}, kBlue);
                  },
                  {{{360, 640}, 0, 255, 0},
                   {{405, 640}, 0, 255, 0},
                   {{420, 640}, 0, 0, 0},
                   {{360, 705}, 0, 0, 0},
                   {{500, 400}, 0, 0, 255}}},
        SceneCase{"HorizontalFillFromTheRight",
                  [](Node& root) {
                      auto& image = AddImage(root, "F", RootLocal({360, 640}), {200, 50}, kRed);
                      image.SetFillMethod(host::ImageFillMethod::Horizontal);
                      image.SetFillOrigin(host::ImageFillOrigin::Right);
                      // A quarter of 200 is 50, so the fill covers x 410 to 460 at the right end.
                      image.SetFillAmount(0.25f);
                  },
                  {{{450, 640}, 255, 0, 0}, {{390, 640}, 0, 0, 0}, {{280, 640}, 0, 0, 0}}},
        SceneCase{"RadialQuarterFromTheTopClockwise",
                  [](Node& root) {
                      auto& image = AddImage(root, "F", RootLocal({360, 640}), {200, 200}, kRed);
                      image.SetFillMethod(host::ImageFillMethod::Radial360);
                      image.SetFillOrigin(host::ImageFillOrigin::Top);
                      // A quarter of the circle, clockwise from the top, fills the upper right
                      // square, the one holding (400, 680) with y up.
                      image.SetFillAmount(0.25f);
                  },
                  {{{400, 680}, 255, 0, 0},
                   {{320, 680}, 0, 0, 0},
                   {{400, 600}, 0, 0, 0},
                   {{320, 600}, 0, 0, 0}}},
        SceneCase{"UnknownPictureIsAPlainRectangle",
                  [](Node& root) {
                      // A picture name that is not found must still draw the whole rectangle in
                      // its colour; the second sample lies 5 from the corner.
                      AddImage(root, "U", RootLocal({360, 640}), {80, 80}, kBlue, "no_such_art");
                  },
                  {{{360, 640}, 0, 0, 255}, {{395, 675}, 0, 0, 255}}}),
    [](const auto& info) { return info.param.name; });

// Distinct colours in a world rectangle, sampled on a grid.
std::size_t Colours(const host::PixelImage& frame, const host::Scene& scene, host::Rect area) {
    // Channels are packed into one integer so that a set can drop the repeats.
    std::set<int> colours;
    for (float y = area.y + 1; y < area.y + area.height; y += 3) {
        for (float x = area.x + 1; x < area.x + area.width; x += 3) {
            const auto p = At(frame, scene, {x, y});
            colours.insert(p.r << 16 | p.g << 8 | p.b);
        }
    }
    return colours.size();
}

TEST(SdlRendererPictureTest, PicturesComeFromTheArtLibraryFittedWhenAsked) {
    xqtest::HeadlessDriver driver;
    ASSERT_TRUE(driver.HasVideo()) << driver.Messages();
    Node& root = driver.Scene().Root();
    // The node spans the full width, but the fitted picture covers just x 180 to 540 and y 700 to
    // 1100.
    auto& board = AddImage(root, "Board", RootLocal({360, 900}), {720, 400}, Color::White(),
                           std::string(art::ArtNames::kBoard));
    board.SetPreserveAspect(true);  // 720 x 800 fits as 360 x 400
    driver.AdvanceFrames(1);
    const host::PixelImage frame = driver.Capture();
    // The area lies inside the picture. A flat fallback rectangle would give a single colour, so
    // more than 50 proves that real art was drawn.
    EXPECT_GT(Colours(frame, driver.Scene(), {200, 720, 320, 360}), 50u);
    // This point and the next are inside the node but beside the fitted picture; without the fit
    // they would show the board.
    EXPECT_TRUE(Near(At(frame, driver.Scene(), {100, 900}), 0, 0, 0));
    EXPECT_TRUE(Near(At(frame, driver.Scene(), {620, 900}), 0, 0, 0));
    EXPECT_EQ(driver.Messages().find("not among the drawn art"), std::string::npos);
}

TEST(SdlRendererPictureTest, UnknownPictureIsReportedOnce) {
    xqtest::HeadlessDriver driver;
    ASSERT_TRUE(driver.HasVideo()) << driver.Messages();
    AddImage(driver.Scene().Root(), "A", {}, {10, 10}, kRed, "missing_art");
    // Two images over two captures give several chances to report the same name.
    AddImage(driver.Scene().Root(), "B", {}, {10, 10}, kRed, "missing_art");
    driver.Capture();
    driver.Capture();
    const std::string messages = driver.Messages();
    const auto first = messages.find("\"missing_art\"");
    ASSERT_NE(first, std::string::npos) << messages;
    // Searches on from just past the first match, so a second report anywhere later fails the
    // test.
    EXPECT_EQ(messages.find("\"missing_art\"", first + 1), std::string::npos) << messages;
}

TEST(SdlRendererPictureTest, SlicedPanelsKeepTheirBorders) {
    // The left border column of a sliced panel looks the same at two widths; stretched whole,
    // it would not.
    auto column = [](float width, bool sliced) {
        xqtest::HeadlessDriver driver;
        auto& panel = AddImage(driver.Scene().Root(), "P", {}, {width, 300}, Color::White(),
                               std::string(art::ArtNames::kPanelLight));
        panel.SetSliced(sliced);
        driver.AdvanceFrames(1);
        const host::PixelImage frame = driver.Capture();
        std::vector<int> colours;
        for (float y = 500; y < 780; y += 7) {
            // Samples 12 units in from the panel's left edge, wherever the width puts it. The
            // panel covers y 490 to 790, so the heights from 500 on stay inside it.
            const auto p = At(frame, driver.Scene(), {360 - width / 2 + 12, y});
            colours.push_back(p.r << 16 | p.g << 8 | p.b);
        }
        return colours;
    };
    EXPECT_EQ(column(300, true), column(600, true));
    // Unsliced, 12 units are 12% of a width of 100 but 2% of 600, so the samples fall on different
    // parts of the picture.
    EXPECT_NE(column(100, false), column(600, false));
}

TEST(SdlRendererTextTest, TextInkLiesInItsLineInItsColour) {
    xqtest::HeadlessDriver driver;
    ASSERT_TRUE(driver.HasVideo()) << driver.Messages();
    Node& node = driver.Scene().Root().CreateChild("Label");
    node.SetSize({600, 100});
    auto& text = node.AddComponent<host::Text>();
    text.SetText("Hello, Xiangqi");
    text.SetFontSize(48);
    text.SetColor({1, 1, 0});
    text.SetAlignment(host::TextAlignment::MiddleCenter);
    driver.AdvanceFrames(1);
    const host::PixelImage frame = driver.Capture();
    // The width from the layout, against which the drawn ink is measured below.
    const float width = text.FirstLineWidth();
    ASSERT_GT(width, 200.0f);
    // Ink: yellow pixels, spanning the laid-out line; anti-aliased edges stay yellow too.
    float left = 1e9f;
    // Both limits start beyond any pixel on the wrong side, so the first ink pixel sets them both.
    float right = -1e9f;
    int ink = 0;
    int stray = 0;
    for (int y = 0; y < frame.Height(); ++y) {
        for (int x = 0; x < frame.Width(); ++x) {
            const auto& p = frame.At(x, y);
            // Yellow over black keeps red and green equal and blue at zero at any coverage, so a
            // pixel that breaks this has the wrong colour.
            stray += p.b > 20 || std::abs(p.r - p.g) > 20;
            // Counts just the strongly covered pixels, so faint edges do not widen the measured
            // span.
            if (p.r > 200 && p.g > 200) {
                ++ink;
                left = std::min(left, static_cast<float>(x));
                right = std::max(right, static_cast<float>(x));
            }
        }
    }
    EXPECT_EQ(stray, 0);
    EXPECT_GT(ink, 500);
    // Ink may differ a little from the laid-out width, as glyphs have space at their sides, hence
    // 8% of slack.
    EXPECT_NEAR(right - left, width, width * 0.08f);
    EXPECT_NEAR((left + right) / 2, 360.0f, 8.0f);
}

TEST(SdlRendererCacheTest, NewPixelScaleRebuildsTheTextures) {
    xqtest::HeadlessDriver driver({true, 720, 1280});
    ASSERT_TRUE(driver.HasVideo()) << driver.Messages();
    AddImage(driver.Scene().Root(), "Board", {}, {720, 800}, Color::White(),
             std::string(art::ArtNames::kBoard));
    driver.Capture();
    host::sdl::SdlRenderer& renderer = driver.App()->Renderer();
    EXPECT_FLOAT_EQ(renderer.PixelScale(), 1.0f);
    EXPECT_EQ(renderer.Sprites().CachedCount(), 1u);
    const host::sdl::SpriteTexture* before = renderer.Sprites().Find(art::ArtNames::kBoard);
    ASSERT_NE(before, nullptr);
    // The texture is made at the drawn size: 720 units at scale 1.
    EXPECT_EQ(before->width, 720);

    SDL_SetWindowSize(driver.App()->Window().Window(), 360, 640);
    driver.AdvanceFrames(1);
    const host::PixelImage frame = driver.Capture();
    EXPECT_EQ(frame.Width(), 360);
    EXPECT_FLOAT_EQ(renderer.PixelScale(), 0.5f);
    // Looked up again, because the new scale rebuilds the textures and the earlier pointer must
    // not be used any more.
    const host::sdl::SpriteTexture* after = renderer.Sprites().Find(art::ArtNames::kBoard);
    ASSERT_NE(after, nullptr);
    // 720 units at scale 0.5, so the old texture was not simply shrunk while drawing.
    EXPECT_EQ(after->width, 360);
}

TEST(SdlRendererLetterboxTest, BarsStayClearAndTheViewportIsCentred) {
    xqtest::HeadlessDriver driver({true, 1000, 1280});
    ASSERT_TRUE(driver.HasVideo()) << driver.Messages();
    // A colour that neither image uses, so a bar pixel cannot be mistaken for drawn content.
    driver.App()->Renderer().SetClearColor({0, 0, 0.5f});
    Node& cover = driver.Scene().Root().CreateChild("Cover");
    cover.Layout().FillParent();
    cover.AddComponent<host::Image>().SetColor(kRed);
    // A picture wider than the screen is cut at the viewport's edges.
    AddImage(driver.Scene().Root(), "Wide", {}, {1000, 100}, kGreen);
    driver.AdvanceFrames(1);
    const host::PixelImage frame = driver.Capture();
    ASSERT_EQ(frame.Width(), 1000);
    // A 720-wide viewport in a 1000-wide window leaves (1000 - 720) / 2 = 140 columns on each
    // side. It therefore runs from column 140 to 859, and the samples test both sides of its left
    // edge.
    EXPECT_TRUE(Near(frame.At(70, 100), 0, 0, 128));
    EXPECT_TRUE(Near(frame.At(139, 640), 0, 0, 128));
    EXPECT_TRUE(Near(frame.At(140, 100), 255, 0, 0));
    EXPECT_TRUE(Near(frame.At(859, 100), 255, 0, 0));
    EXPECT_TRUE(Near(frame.At(500, 640), 0, 255, 0));
    // The green image is 1000 wide and would reach this column if it were not cut at the viewport.
    EXPECT_TRUE(Near(frame.At(900, 640), 0, 0, 128));
}

}  // namespace

namespace {

// A picture turned or mirrored: the pixel at offset d from its centre moves to `Moved(d)`.
struct TurnCase {
    std::string name;
    float degrees;
    Vector2 scale;
    // Takes and returns world offsets with y up, and states where a point of the unturned picture
    // should end up.
    std::function<Vector2(Vector2)> moved;
};

// Test names print as the case's name.
void PrintTo(const TurnCase& c, std::ostream* out) {
    *out << c.name;
}

class SdlRendererTurnTest : public ::testing::TestWithParam<TurnCase> {};

TEST_P(SdlRendererTurnTest, PicturesTurnWithTheirNodes) {
    // The king piece: red ink on a round disc, different in every direction.
    auto capture = [](float degrees, Vector2 scale) {
        // Each capture has its own driver, so the turned picture owes nothing to the plain one.
        xqtest::HeadlessDriver driver;
        auto& piece = AddImage(driver.Scene().Root(), "Piece", {}, {200, 200}, Color::White(),
                               "piece_red_king");
        piece.GetNode().SetLocalRotation(degrees);
        piece.GetNode().SetLocalScale(scale);
        driver.AdvanceFrames(1);
        return driver.Capture();
    };
    const host::PixelImage plain = capture(0, {1, 1});
    const host::PixelImage turned = capture(GetParam().degrees, GetParam().scale);
    const host::Vector2 centre{360, 640};
    int compared = 0;
    int matching = 0;
    // The grid is 41 x 41 points within 80 of the centre, well inside the 200 x 200 picture.
    for (float dy = -80; dy <= 80; dy += 4) {
        for (float dx = -80; dx <= 80; dx += 4) {
            const auto before =
                plain.At(static_cast<int>(centre.x + dx), static_cast<int>(1280 - (centre.y + dy)));
            // Follows the point forward: what the plain picture shows at the offset must appear at
            // the moved offset in the turned one.
            const Vector2 to = GetParam().moved({dx, dy});
            const auto after = turned.At(static_cast<int>(centre.x + to.x),
                                         static_cast<int>(1280 - (centre.y + to.y)));
            ++compared;
            // A wide tolerance of 40, because turning and scaling resample the picture and soften
            // its edges.
            matching += Near(before, after.r, after.g, after.b, 40);
        }
    }
    // With 1681 points, at least 1513 must match; the rest allows for points that fall on sharp
    // ink edges.
    EXPECT_GT(matching, compared * 9 / 10) << matching << " of " << compared;
}

INSTANTIATE_TEST_SUITE_P(
    Turns, SdlRendererTurnTest,
    ::testing::Values(TurnCase{"QuarterCounterClockwise",
                               90,
                               {1, 1},
                               [](Vector2 d) {
                                   // Counter-clockwise with y up: an offset of (10, 0) to the
                                   // right moves to (0, 10) above.
                                   return Vector2{-d.y, d.x};
                               }},
                      TurnCase{"QuarterClockwise",
                               -90,
                               {1, 1},
                               [](Vector2 d) {
                                   // The opposite turn sends (10, 0) to (0, -10), so a wrong sign
                                   // of the angle fails both quarter turns.
                                   return Vector2{d.y, -d.x};
                               }},
                      TurnCase{"HalfTurn",
                               180,
                               {1, 1},
                               [](Vector2 d) {
                                   // Both signs change, which equals mirroring along both axes.
                                   return Vector2{-d.x, -d.y};
                               }},
                      TurnCase{"MirroredAcross",
                               0,
                               {-1, 1},
                               [](Vector2 d) {
                                   // Just x changes sign. A half turn drawn without the matching
                                   // flip would move y as well and fail here.
                                   return Vector2{-d.x, d.y};
                               }},
                      TurnCase{"MirroredUpDown",
                               0,
                               {1, -1},
                               [](Vector2 d) {
                                   // Just y changes sign, so this mirror cannot pass as a turn.
                                   return Vector2{d.x, -d.y};
                               }},
                      TurnCase{"Halved", 0, {0.5f, 0.5f}, [](Vector2 d) { return d * 0.5f; }}),
    [](const auto& info) { return info.param.name; });

}  // namespace
