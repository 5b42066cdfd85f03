/*
 * Checks the driver that other tests use to run a scene without a person at the window: tapping
 * nodes by path, stepping the clock, and saving pictures of the screen. With video the driver owns
 * an app that draws; without it the scene, clock and audio still run, but there is no app and
 * captures come back empty.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "host/widgets/Button.h"
#include "tests/support/DrawTestSupport.h"
#include "tests/support/driver/HeadlessDriver.h"

namespace {

using xqtest::DriverOptions;
using xqtest::HeadlessDriver;

TEST(HeadlessDriverTest, TapPathClicksTheNodeAtItsCentre) {
    HeadlessDriver driver;
    host::Node& popup = driver.Scene().Root().CreateChild("Popup");
    popup.SetLocalPosition({100, -200});
    // The button's centre has to be worked out through its parent: (100 + 2 * 30, -200 + 2 * 10) =
    // (160, -180).
    popup.SetLocalScale({2, 2});
    auto& ok = sdltest::AddImage(popup, "OkButton", {30, 10}, {40, 20}, {1, 1, 1});
    int clicks = 0;
    ok.GetNode().AddComponent<host::Button>().Clicked().Add([&clicks] { ++clicks; });
    driver.AdvanceFrames(1);

    EXPECT_TRUE(driver.TapPath("Root/Popup/OkButton"));
    // The root's name may be left out of a path.
    EXPECT_TRUE(driver.TapPath("Popup/OkButton"));
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(driver.TapPath("Root/Popup/Missing"));
    // Hiding the parent is enough to make the tap fail, and the count shows that no click got
    // through.
    popup.SetActive(false);
    EXPECT_FALSE(driver.TapPath("Root/Popup/OkButton"));
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(driver.Find("Root"), &driver.Scene().Root());
    EXPECT_EQ(driver.Widget<host::Button>("Popup/OkButton"),
              ok.GetNode().GetComponent<host::Button>());
}

TEST(HeadlessDriverTest, TimeAdvancesInWholeFrames) {
    struct Case {
        float seconds;
        float delta;
        int frames;
    };
    // 0.5 / 0.2 is 2.5 and takes 3 frames, yet the clock must still end at 0.5 and not at 0.6. 0.3
    // / 0.1 must not gain a fourth frame from float rounding.
    for (const Case c : {Case{1.0f, 1.0f / 60.0f, 60}, Case{0.5f, 0.2f, 3}, Case{0.0f, 0.1f, 0},
                         Case{0.3f, 0.1f, 3}}) {
        HeadlessDriver driver({false});
        driver.AdvanceSeconds(c.seconds, c.delta);
        EXPECT_EQ(driver.Scene().GetClock().FrameCount(), c.frames)
            << c.seconds << " / " << c.delta;
        EXPECT_NEAR(driver.Scene().GetClock().Time(), c.seconds, 1e-5);
    }
}

TEST(HeadlessDriverTest, WithoutVideoScenesRunButNothingIsDrawn) {
    HeadlessDriver driver({false});
    EXPECT_FALSE(driver.HasVideo());
    EXPECT_EQ(driver.App(), nullptr);
    driver.AdvanceFrames(3);
    EXPECT_EQ(driver.Scene().GetClock().FrameCount(), 3);
    driver.Audio().AddClip("x", 1.0);
    EXPECT_TRUE(driver.Audio().PlaySound("x"));
    EXPECT_TRUE(driver.Capture().Empty());
    EXPECT_TRUE(driver.SaveScreenshot("headless_nothing").empty());
    EXPECT_FALSE(driver.Messages().empty());
}

TEST(HeadlessDriverTest, ScreenshotsGoToTheBuildFolder) {
    HeadlessDriver driver;
    ASSERT_TRUE(driver.HasVideo()) << driver.Messages();
    sdltest::AddImage(driver.Scene().Root(), "Square", {}, {100, 100}, {0, 0.6f, 0});
    const std::filesystem::path path = driver.SaveScreenshot("driver_green_square");
    ASSERT_FALSE(path.empty()) << driver.Messages();
    EXPECT_EQ(path.parent_path(), HeadlessDriver::ScreenshotFolder());
    EXPECT_TRUE(std::filesystem::is_regular_file(path));
    EXPECT_GT(std::filesystem::file_size(path), 100u);
}

}  // namespace
