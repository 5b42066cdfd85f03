// The desktop window: its size fits the display, a window of another shape shows the screen
// letterboxed with taps mapped through the bars, and a still screen is not drawn again.
#include <SDL.h>
#include <gtest/gtest.h>

#include "host/sdl/SdlApp.h"
#include "host/sdl/WindowFit.h"
#include "host/widgets/Button.h"
#include "host/widgets/Text.h"
#include "tests/support/DrawTestSupport.h"
#include "tests/support/driver/HeadlessDriver.h"

namespace {

using host::sdl::WindowFit;

// A display of 1040 usable pixels gives 0.9 * 1040 = 936 in height. The width follows from the 720
// by 1280 shape, with the half pixel rounded up, and is far below 1920, so the height alone
// decides here.
TEST(WindowFitTest, TakesNinetyPercentOfTheUsableHeightInPortrait) {
    const WindowFit fit = WindowFit::ForUsableArea(1920, 1040);
    EXPECT_EQ(fit.height, 936);
    EXPECT_EQ(fit.width, 527);  // 936 * 720 / 1280 = 526.5
}

TEST(WindowFitTest, NarrowsForAPortraitDisplayThatIsTooNarrow) {
    // Ninety percent of the height would be 900, which needs a width of 506 and does not fit in
    // 400. The width decides instead: 0.9 * 400 = 360, and 360 * 1280 / 720 = 640.
    const WindowFit fit = WindowFit::ForUsableArea(400, 1000);
    EXPECT_EQ(fit.width, 360);
    EXPECT_EQ(fit.height, 640);
}

TEST(WindowFitTest, NeverGoesBelowTheMinimum) {
    // Ninety percent of 100 would give a window of about 51 by 90, so both sides must come from
    // the minimum constants.
    const WindowFit fit = WindowFit::ForUsableArea(100, 100);
    EXPECT_EQ(fit.width, WindowFit::kMinimumWidth);
    EXPECT_EQ(fit.height, WindowFit::kMinimumHeight);
}

TEST(WindowFitTest, TheGamesWindowOpensAtTheFittedSize) {
    // SDL reads this variable when its video part starts, so it has to be set before Create. The
    // last argument replaces a value that is already in the environment.
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    host::sdl::AppOptions options;
    options.window.hidden = true;
    options.window.softwareOnly = true;
    // Drawing straight into the window's framebuffer keeps the display's GL libraries out.
    options.window.plainFramebuffer = true;
    options.audioDevice = false;
    auto app = host::sdl::SdlApp::Create(options, {});
    ASSERT_NE(app, nullptr);
    SDL_Rect usable{};
    // SDL answers display questions only once video is running, so this follows Create. Computing
    // the expected size from the real bounds keeps the test independent of the display it runs on.
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0) << SDL_GetError();
    const WindowFit fit = WindowFit::ForUsableArea(usable.w, usable.h);
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(app->Window().Window(), &width, &height);
    EXPECT_EQ(width, fit.width);
    EXPECT_EQ(height, fit.height);
}

// The coordinates are window positions with y growing downwards. SDL_PushEvent returns 1 only when
// the event was queued; a failed ASSERT here leaves this helper but does not stop the test that
// called it.
void Push(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.type = type;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

// Press and release are both queued before the single frame runs, so one step has to handle the
// whole click.
void Click(xqtest::HeadlessDriver& driver, int x, int y) {
    Push(SDL_MOUSEBUTTONDOWN, x, y);
    Push(SDL_MOUSEBUTTONUP, x, y);
    driver.AdvanceFrames(1);
}

TEST(LandscapeWindowTest, ClicksReachButtonsThroughTheLetterbox) {
    xqtest::HeadlessDriver driver({.width = 1280, .height = 720});
    ASSERT_TRUE(driver.HasVideo()) << driver.Messages();
    // At 0.5625 pixels a unit the 80 unit square is 45 pixels wide, about x 471 to 516 and y 585
    // to 630, so the rounded click at (494, 607) lands near its centre.
    auto& image = sdltest::AddImage(driver.Scene().Root(), "Button", sdltest::RootLocal({100, 200}),
                                    {80, 80}, {1, 1, 1});
    int clicks = 0;
    image.GetNode().AddComponent<host::Button>().Clicked().Add([&clicks] { ++clicks; });
    driver.AdvanceFrames(1);
    // 720 / 1280 window pixels a unit; the 405 pixels wide picture starts at x = 437.5. World
    // (100, 200) is window pixel (437.5 + 56.25, 720 - 112.5).
    Click(driver, 494, 607);
    EXPECT_EQ(clicks, 1);
    // Where the button would be without the bars: on the left bar.
    Click(driver, 100 * 1280 / 720, 607);
    // 100 * 1280 / 720 is 177 in whole numbers, well left of the picture's edge at 437.5, so the
    // count keeps the 1 from the first click.
    EXPECT_EQ(clicks, 1) << "a click in the bar misses";
}

class RedrawTest : public ::testing::Test {
  protected:
    // App() dereferences the driver's app, which is null without video, so a test body must not
    // run when this fails.
    void SetUp() override { ASSERT_TRUE(driver.HasVideo()) << driver.Messages(); }
    host::sdl::SdlApp& App() { return *driver.App(); }
    // Frames drawn by `frames` steps.
    long DrawnBy(int frames) {
        // The difference of two totals is returned, so frames drawn earlier in a test do not
        // count.
        const long before = App().DrawnFrames();
        for (int i = 0; i < frames; ++i)
            App().Step(xqtest::HeadlessDriver::kFrame);
        return App().DrawnFrames() - before;
    }

    xqtest::HeadlessDriver driver;
};

TEST_F(RedrawTest, AStillScreenIsDrawnOnce) {
    sdltest::AddImage(driver.Scene().Root(), "Panel", {}, {200, 100}, {0.2f, 0.4f, 0.6f});
    EXPECT_EQ(DrawnBy(10), 1);
    // Unlike DrawnBy this is the app's running total, so it also requires that no frame was
    // skipped before these ten steps.
    EXPECT_EQ(App().SkippedFrames(), 9);
}

TEST_F(RedrawTest, ChangesAndWindowEventsDrawAgain) {
    auto& image =
        sdltest::AddImage(driver.Scene().Root(), "Panel", {}, {200, 100}, {0.2f, 0.4f, 0.6f});
    // This uses up the first draw of the new scene, so that each count below belongs to one change
    // alone.
    DrawnBy(1);
    image.SetColor({1, 0, 0});
    // The first of the three steps draws the change and the other two find nothing new, which also
    // leaves a still screen for the next case.
    EXPECT_EQ(DrawnBy(3), 1) << "a new colour";
    image.GetNode().SetLocalPosition({5, 0});
    EXPECT_EQ(DrawnBy(3), 1) << "a move";
    auto& text = image.GetNode().AddComponent<host::Text>();
    text.SetText("Red");
    EXPECT_EQ(DrawnBy(3), 1) << "a new text";
    text.SetText("Black");
    EXPECT_EQ(DrawnBy(3), 1) << "another text";
    image.GetNode().SetActive(false);
    EXPECT_EQ(DrawnBy(3), 1) << "a hidden node";
    // Nothing in the scene changes here; the window event alone has to cause the draw, since an
    // exposed window may have lost its contents.
    SDL_Event exposed{};
    exposed.type = SDL_WINDOWEVENT;
    exposed.window.event = SDL_WINDOWEVENT_EXPOSED;
    ASSERT_EQ(SDL_PushEvent(&exposed), 1);
    EXPECT_EQ(DrawnBy(3), 1) << "an exposed window";
}

}  // namespace
