// The backend shows whatever pictures its maker hands in: a tiny fake source here instead of
// the game's art, drawn at the screen's pixel scale and forgotten when that scale changes.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/core/PictureInfo.h"
#include "host/core/PictureSource.h"
#include "host/core/PixelImage.h"
#include "host/sdl/AppOptions.h"
#include "host/sdl/Screenshot.h"
#include "host/sdl/SdlApp.h"
#include "tests/support/DrawTestSupport.h"

namespace {

using host::Color;
using sdltest::AddImage;
using sdltest::At;
using sdltest::Near;
using sdltest::RootLocal;

// What the fake source was asked for.
struct SourceLog {
    // Holds one name and scale for each picture made; refused requests are not recorded.
    std::vector<std::pair<std::string, float>> drawn;
    int clears = 0;
};

// One picture, "halves": 100 x 50 logical pixels, red on its left half and blue on its right.
class HalvesSource final : public host::PictureSource {
  public:
    // Being static, this outlives every source, so Info can hand out its address and Names a view
    // of its name.
    static constexpr host::PictureInfo kHalves{"halves", 100.0f, 50.0f};

    explicit HalvesSource(std::shared_ptr<SourceLog> log) : log_(std::move(log)) {}

    std::shared_ptr<const host::PixelImage> Get(std::string_view name, float scale) override {
        // Writing the test as !(scale > 0) refuses NaN along with zero and negative scales. The
        // return comes before the log entry, so drawn lists only real pictures.
        if (name != kHalves.name || !(scale > 0.0f)) return nullptr;
        log_->drawn.emplace_back(std::string(name), scale);
        // The pixel size follows the scale: at 0.5 the picture is 50 by 25 pixels, with columns 0
        // to 24 red and 25 to 49 blue.
        const int width = static_cast<int>(std::lround(kHalves.width * scale));
        const int height = static_cast<int>(std::lround(kHalves.height * scale));
        auto image = std::make_shared<host::PixelImage>(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                image->At(x, y) = x < width / 2 ? host::PixelImage::Pixel{255, 0, 0, 255}
                                                : host::PixelImage::Pixel{0, 0, 255, 255};
        }
        return image;
    }
    const host::PictureInfo* Info(std::string_view name) const override {
        return name == kHalves.name ? &kHalves : nullptr;
    }
    std::vector<std::string_view> Names() const override { return {kHalves.name}; }
    // The source keeps no pictures, so there is nothing to free and the call is only counted.
    void Clear() override { ++log_->clears; }

  private:
    std::shared_ptr<SourceLog> log_;
};

// A driver whose app shows the fake's pictures; the factory says hello on the diagnostics.
xqtest::DriverOptions WithHalves(const std::shared_ptr<SourceLog>& log) {
    xqtest::DriverOptions options;
    // The log is captured by value, so the factory shares ownership and can run at any time after
    // this function returns. The line it writes lets a test see in the driver's messages that it
    // was called.
    options.pictures = [log](std::ostream& diagnostics) {
        diagnostics << "halves source made\n";
        return std::make_unique<HalvesSource>(log);
    };
    return options;
}

TEST(PictureSourceTest, ImagesShowThePicturesOfTheSourceHandedIn) {
    const auto log = std::make_shared<SourceLog>();
    xqtest::HeadlessDriver driver(WithHalves(log));
    ASSERT_TRUE(driver.HasVideo()) << driver.Messages();
    EXPECT_NE(driver.Messages().find("halves source made"), std::string::npos);
    EXPECT_EQ(driver.App()->Pictures().Names(), std::vector<std::string_view>{"halves"});

    // The image is centred on (360, 640) and covers x 260 to 460 and y 590 to 690. So x 300 falls
    // in the red half, x 420 in the blue half, and y 700 lies outside on the black background.
    AddImage(driver.Scene().Root(), "H", RootLocal({360, 640}), {200, 100}, Color::White(),
             "halves");
    driver.AdvanceFrames(1);
    const host::PixelImage frame = driver.Capture();
    EXPECT_TRUE(Near(At(frame, driver.Scene(), {300, 640}), 255, 0, 0));
    EXPECT_TRUE(Near(At(frame, driver.Scene(), {420, 640}), 0, 0, 255));
    EXPECT_TRUE(Near(At(frame, driver.Scene(), {360, 700}), 0, 0, 0));
    // The picture is asked for once, although a frame is run and then captured. Its scale is 1,
    // that of the screen, and does not follow from the image being twice the picture's logical
    // size.
    ASSERT_EQ(log->drawn.size(), 1u);
    EXPECT_EQ(log->drawn[0].first, "halves");
    EXPECT_FLOAT_EQ(log->drawn[0].second, 1.0f);
    EXPECT_EQ(driver.Messages().find("not among the drawn art"), std::string::npos);
}

TEST(PictureSourceTest, ANewPixelScaleClearsTheSourceAndDrawsAgainAtThatScale) {
    const auto log = std::make_shared<SourceLog>();
    xqtest::HeadlessDriver driver(WithHalves(log));
    ASSERT_TRUE(driver.HasVideo()) << driver.Messages();
    AddImage(driver.Scene().Root(), "H", {}, {200, 100}, Color::White(), "halves");
    // This draws the picture at the first scale, so that the resize below really is a change of
    // scale with a picture already made.
    driver.Capture();
    // The source may have been cleared while starting up, so only growth from here on is checked.
    const int clearsBefore = log->clears;
    // Half of 720 by 1280 in both directions gives a pixel scale of 360 / 720 = 0.5 without bars.
    SDL_SetWindowSize(driver.App()->Window().Window(), 360, 640);
    driver.AdvanceFrames(1);
    driver.Capture();
    EXPECT_GT(log->clears, clearsBefore);
    ASSERT_FALSE(log->drawn.empty());
    EXPECT_FLOAT_EQ(log->drawn.back().second, 0.5f);
    const host::sdl::SpriteTexture* sprite = driver.App()->Renderer().Sprites().Find("halves");
    ASSERT_NE(sprite, nullptr);
    // The texture has 100 * 0.5 = 50 pixels, while the picture's own width stays at 100 logical
    // units, so layout does not change with the window.
    EXPECT_EQ(sprite->width, 50);
    EXPECT_FLOAT_EQ(sprite->info.width, 100.0f);
}

TEST(PictureSourceTest, NamesTheSourceDoesNotKnowArePlainRectanglesReportedOnce) {
    const auto log = std::make_shared<SourceLog>();
    xqtest::HeadlessDriver driver(WithHalves(log));
    ASSERT_TRUE(driver.HasVideo()) << driver.Messages();
    AddImage(driver.Scene().Root(), "U", RootLocal({360, 640}), {80, 80}, {0, 1, 0}, "board");
    // The picture is captured twice, so a report made on each draw would show up twice in the
    // messages.
    driver.Capture();
    const host::PixelImage frame = driver.Capture();
    EXPECT_TRUE(Near(At(frame, driver.Scene(), {360, 640}), 0, 255, 0));
    // Get refuses an unknown name before it logs anything, so the green must be the image's plain
    // colour.
    EXPECT_TRUE(log->drawn.empty());
    const std::string messages = driver.Messages();
    const std::string_view report = "Picture \"board\" is not among the drawn art";
    const auto first = messages.find(report);
    ASSERT_NE(first, std::string::npos) << messages;
    // The search starts after the end of the first report, so any later mention of the name fails
    // the test.
    EXPECT_EQ(messages.find("\"board\"", first + report.size()), std::string::npos) << messages;
}

TEST(PictureSourceTest, AFactoryThatMakesNoSourceLeavesPlainRectangles) {
    xqtest::DriverOptions options;
    // The factory is set but returns null. Pictures() must still give a usable object, here one
    // with no names.
    options.pictures = [](std::ostream&) { return std::unique_ptr<host::PictureSource>(); };
    xqtest::HeadlessDriver driver(options);
    ASSERT_TRUE(driver.HasVideo()) << driver.Messages();
    EXPECT_TRUE(driver.App()->Pictures().Names().empty());
    AddImage(driver.Scene().Root(), "B", RootLocal({360, 640}), {80, 80}, {0, 0, 1}, "board");
    const host::PixelImage frame = driver.Capture();
    EXPECT_TRUE(Near(At(frame, driver.Scene(), {360, 640}), 0, 0, 255));
}

TEST(PictureSourceTest, AnAppMadeWithoutAFactoryHasNoPictures) {
    // This test makes its app without the driver, so it chooses the offscreen video driver itself,
    // before Create starts SDL.
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::ostringstream diagnostics;
    auto app =
        host::sdl::SdlApp::Create(host::sdl::AppOptions::Headless(720, 1280), {}, diagnostics);
    ASSERT_NE(app, nullptr) << diagnostics.str();
    EXPECT_TRUE(app->Pictures().Names().empty());
    EXPECT_EQ(app->Pictures().Info("board"), nullptr);
    AddImage(app->GetScene().Root(), "B", RootLocal({360, 640}), {80, 80}, {1, 0, 0}, "board");
    // Without the driver the steps are made by hand, and their order matters: update the scene,
    // draw it, then read the pixels back from the renderer.
    app->Update(1.0f / 60.0f);
    app->Renderer().Draw(app->GetScene());
    const host::PixelImage frame = host::sdl::Screenshot::Read(app->Window().Renderer());
    EXPECT_TRUE(Near(At(frame, app->GetScene(), {360, 640}), 255, 0, 0));
}

}  // namespace
