// The preview scene run headless as a player would see it: the Classic start on the drawn
// board, a piece moving, a popup scaling in, a two-language banner and a button tap, with
// screenshots saved under build/screenshots/.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>

#include "app/game/PreviewBoard.h"
#include "app/game/PreviewWidgets.h"
#include "art/ArtNames.h"
#include "art/BoardGeometry.h"
#include "host/tween/NodeTweens.h"
#include "host/widgets/Button.h"
#include "host/widgets/RichText.h"
#include "tests/support/driver/HeadlessDriver.h"

namespace {

using art::ArtNames;
using art::BoardGeometry;

// Drives the preview scene through a headless window and checks it both as a node tree and as
// captured pixels. BuildPreview puts the board and banner under the scene root and runs one frame;
// the fixture does this before each of its tests, while the window test repeats it with a driver
// for each size. Tests then start tweens or taps, advance the driver's time and read positions,
// scales or colours. Node rectangles have y up and captured images y down, so rectangles are
// flipped before pixels are read.
constexpr board::CustomVector2 kCannonFrom{1, 7};
constexpr board::CustomVector2 kCannonTo{4, 7};
constexpr float kMoveSeconds = 0.5f;
constexpr float kPopupSeconds = 0.4f;

// The preview scene: the board a little below the centre, the turn banner above it.
void BuildPreview(xqtest::HeadlessDriver& driver, std::unique_ptr<app::game::PreviewBoard>& board,
                  host::Node*& banner) {
    driver.App()->Renderer().SetClearColor(host::Color::FromBytes(40, 26, 18));
    // The caller owns the board through the pointer, while the banner is only borrowed from the
    // scene, so neither may be used once the driver is gone.
    board = std::make_unique<app::game::PreviewBoard>(driver.Scene().Root());
    board->Board().SetLocalPosition({0.0f, -40.0f});
    banner = &app::game::PreviewWidgets::AddBanner(
        driver.Scene().Root(), "Banner", ArtNames::kBannerRed, {640.0f, 96.0f},
        "<b>Đến lượt bạn!</b>  <color=#FFE08A>轮到你了！</color>");
    banner->SetLocalPosition({0.0f, 520.0f});
    driver.AdvanceFrames(1);
}

class DemoSceneTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure here keeps the test body from running, so no test goes on without a
        // window or a board.
        ASSERT_TRUE(driver.HasVideo()) << driver.Messages();
        BuildPreview(driver, board, banner);
    }

    // Distinct colours among the pixels of a window rectangle, sampled every `step` pixels.
    static std::size_t DistinctColours(const host::PixelImage& image, int left, int top, int width,
                                       int height, int step = 4) {
        // The rectangle must lie inside the image. With the default step of 4 about one pixel in
        // sixteen is looked at, enough to tell a drawn area from a flat one.
        std::set<std::uint32_t> colours;
        for (int y = top; y < top + height; y += step) {
            for (int x = left; x < left + width; x += step) {
                const auto& p = image.At(x, y);
                // Packs the channels into one key without overlap: (40, 26, 18) becomes 2621440 +
                // 6656 + 18 = 2628114.
                colours.insert(p.r << 16 | p.g << 8 | p.b);
            }
        }
        return colours.size();
    }

    // Declared before the board so that it is destroyed after it, as the board's nodes hang under
    // this driver's scene.
    xqtest::HeadlessDriver driver;
    std::unique_ptr<app::game::PreviewBoard> board;
    host::Node* banner = nullptr;
};

TEST_F(DemoSceneTest, ClassicStartFillsTheBoardAndIsDrawn) {
    EXPECT_EQ(board->Pieces().ChildCount(), 32u);
    // Every piece sits on an intersection of the board picture, each on its own.
    std::set<std::pair<int, int>> places;
    for (std::size_t i = 0; i < board->Pieces().ChildCount(); ++i) {
        // Positions are relative to the picture's centre. Adding half the picture's size and
        // taking off the grid's origin gives the distance from the first line, and dividing by the
        // cell size gives a whole number on an intersection.
        const host::Vector2 p = board->Pieces().Child(i).LocalPosition();
        const float file =
            (p.x + BoardGeometry::kWidth / 2 - BoardGeometry::kOriginX) / BoardGeometry::kCell;
        const float rank =
            (p.y + BoardGeometry::kHeight / 2 - BoardGeometry::kOriginY) / BoardGeometry::kCell;
        EXPECT_NEAR(file, std::round(file), 1e-4f);
        EXPECT_NEAR(rank, std::round(rank), 1e-4f);
        places.emplace(static_cast<int>(std::lround(file)), static_cast<int>(std::lround(rank)));
    }
    // The set drops repeated places, so two pieces sharing an intersection would leave fewer than
    // 32.
    EXPECT_EQ(places.size(), 32u);

    const host::PixelImage frame = driver.Capture();
    ASSERT_EQ(frame.Width(), 720);
    ASSERT_EQ(frame.Height(), 1280);
    // The board area (window pixels, y down) shows wood, lines and pieces, not one colour.
    const host::Rect boardRect = board->Board().WorldRect();
    // Turns the upper edge into a pixel row: a rectangle with y 100 and height 200 starts at row
    // 1280 - 300 = 980.
    const int top = static_cast<int>(1280 - (boardRect.y + boardRect.height));
    EXPECT_GT(
        DistinctColours(frame, static_cast<int>(boardRect.x), top,
                        static_cast<int>(boardRect.width), static_cast<int>(boardRect.height)),
        100u);
    EXPECT_FALSE(driver.SaveScreenshot("demo_classic_start").empty()) << driver.Messages();
}

TEST_F(DemoSceneTest, MovedPieceEndsOnItsTarget) {
    host::Node* cannon = board->PieceAt(kCannonFrom);
    ASSERT_NE(cannon, nullptr);
    const host::Vector2 target = app::game::PreviewBoard::SquarePosition(kCannonTo);
    host::LocalMoveTo(*cannon, target, kMoveSeconds).SetEase(host::Ease::InOutQuad);
    board->AddMarker(ArtNames::kLastMove, kCannonFrom);
    board->AddMarker(ArtNames::kDestination, kCannonTo);

    // InOutQuad is symmetric, so half the time is half the way. Both squares are on rank 7, so
    // only x changes, and the margin of 10 leaves room for frame rounding.
    driver.AdvanceSeconds(kMoveSeconds / 2);
    const host::Vector2 halfway = cannon->LocalPosition();
    const host::Vector2 start = app::game::PreviewBoard::SquarePosition(kCannonFrom);
    EXPECT_GT(halfway.x, start.x + 10.0f);
    EXPECT_LT(halfway.x, target.x - 10.0f);
    EXPECT_FALSE(driver.SaveScreenshot("demo_move_halfway").empty()) << driver.Messages();

    // Another full duration brings the total to 0.75 s against a move of 0.5 s, so the tween has
    // ended whatever the frame steps.
    driver.AdvanceSeconds(kMoveSeconds);
    EXPECT_NEAR(cannon->LocalPosition().x, target.x, 1e-3f);
    EXPECT_NEAR(cannon->LocalPosition().y, target.y, 1e-3f);
    EXPECT_FALSE(driver.SaveScreenshot("demo_move_done").empty()) << driver.Messages();
}

TEST_F(DemoSceneTest, PopupScalesInWithOvershootAndItsButtonTaps) {
    host::Node& popup =
        app::game::PreviewWidgets::AddPopup(driver.Scene().Root(), "Popup", {560.0f, 360.0f},
                                            "<b>Ván mới?</b>\n<size=30>新的一局？</size>");
    popup.SetLocalScale({0.0f, 0.0f});
    host::ScaleTo(popup, 1.0f, kPopupSeconds).SetEase(host::Ease::OutBack);
    int taps = 0;
    driver.Widget<host::Button>("Root/Popup/OkButton")->Clicked().Add([&taps] { ++taps; });

    float largest = 0.0f;
    for (int frame = 0; frame < 12; ++frame) {
        // Samples frame by frame because the overshoot is brief; a look at the settled popup alone
        // would miss it.
        driver.AdvanceFrames(1);
        largest = std::max(largest, popup.LocalScale().x);
        if (frame == 5) {
            EXPECT_FALSE(driver.SaveScreenshot("demo_popup_growing").empty());
        }
    }
    EXPECT_GT(largest, 1.02f) << "OutBack overshoots before settling";
    driver.AdvanceSeconds(kPopupSeconds);
    EXPECT_FLOAT_EQ(popup.LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(popup.LocalScale().y, 1.0f);
    EXPECT_FALSE(driver.SaveScreenshot("demo_popup_open").empty()) << driver.Messages();

    ASSERT_TRUE(driver.TapPath("Root/Popup/OkButton"));
    EXPECT_EQ(taps, 1);
    // The panel blocks taps: a tap on its title reaches neither the button nor the board.
    ASSERT_TRUE(driver.TapPath("Root/Popup/Title"));
    EXPECT_EQ(taps, 1);
}

TEST_F(DemoSceneTest, BannerShowsVietnameseAndChineseText) {
    auto* text = banner->GetComponentInChildren<host::RichText>();
    ASSERT_NE(text, nullptr);
    ASSERT_EQ(text->Lines().size(), 1u);
    // Bold Vietnamese, then the Chinese run in its own colour.
    const auto& runs = text->Lines()[0].runs;
    // A lower bound, since the spaces between the two texts may form a run of their own; hence
    // only the first and last runs are checked.
    ASSERT_GE(runs.size(), 2u);
    EXPECT_TRUE(runs.front().bold);
    EXPECT_TRUE(runs.back().color.has_value());
    EXPECT_LT(text->Lines()[0].width, text->GetNode().Size().x);

    const host::PixelImage frame = driver.Capture();
    const host::Rect area = banner->WorldRect();
    const int top = static_cast<int>(1280 - (area.y + area.height));
    int light = 0;
    int golden = 0;
    for (int y = top; y < top + static_cast<int>(area.height); ++y) {
        for (int x = static_cast<int>(area.x); x < static_cast<int>(area.x + area.width); ++x) {
            const auto& p = frame.At(x, y);
            light += p.r > 235 && p.g > 235 && p.b > 235;
            // The banner's #FFE08A is (255, 224, 138) and passes. Gold needs blue below 170 and
            // white needs it above 235, so no pixel counts as both.
            golden += p.r > 235 && p.g > 200 && p.g < 235 && p.b < 170;
        }
    }
    EXPECT_GT(light, 300) << "white Vietnamese glyphs";
    EXPECT_GT(golden, 300) << "golden Chinese glyphs";
    EXPECT_FALSE(driver.SaveScreenshot("demo_banner").empty()) << driver.Messages();
}

// Other windows show the same scene: sharper at twice the pixels, letterboxed when wide.
TEST(DemoSceneWindowTest, HighDpiAndLetterboxedWindowsShowTheSameScene) {
    struct Case {
        const char* screenshot;
        int width;
        int height;
        float scale;
    };
    // The scale is the smaller of width / 720 and height / 1280. For 1280 by 720 that is min(1.78,
    // 0.5625), which makes the scene 405 pixels wide with bars at both sides.
    for (const Case c :
         {Case{"demo_high_dpi", 1440, 2560, 2.0f}, Case{"demo_letterboxed", 1280, 720, 0.5625f}}) {
        xqtest::HeadlessDriver driver({true, c.width, c.height});
        ASSERT_TRUE(driver.HasVideo()) << driver.Messages();
        std::unique_ptr<app::game::PreviewBoard> board;
        host::Node* banner = nullptr;
        BuildPreview(driver, board, banner);
        const host::PixelImage frame = driver.Capture();
        ASSERT_EQ(frame.Width(), c.width);
        EXPECT_FLOAT_EQ(driver.App()->Renderer().PixelScale(), c.scale);
        // Around the Red king's square, in window pixels, lies red ink; around Black's, none.
        auto redInk = [&](board::CustomVector2 square) {
            const host::Node* king = board->PieceAt(square);
            // A missing king gives -1, which fails both the check for more than 10 and the check
            // for exactly 0.
            if (king == nullptr) return -1;
            const host::Vector2 centre =
                driver.Scene().GetScreen().LogicalToWindow(king->WorldRect().Center());
            // Scaling the reach covers the same part of the piece in each window: 40 pixels at
            // scale 2, and 11 (from 11.25) at 0.5625.
            const int reach = static_cast<int>(20 * c.scale);
            int red = 0;
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    const auto& p =
                        frame.At(static_cast<int>(centre.x) + dx, static_cast<int>(centre.y) + dy);
                    red += p.r > 150 && p.g < 90 && p.b < 90;
                }
            }
            return red;
        };
        EXPECT_GT(redInk({4, 9}), 10) << c.screenshot;
        EXPECT_EQ(redInk({4, 0}), 0) << c.screenshot;
        EXPECT_FALSE(driver.SaveScreenshot(c.screenshot).empty()) << driver.Messages();
    }
}

}  // namespace
