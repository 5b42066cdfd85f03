// A picture of the main menu as the player first sees it, in English.
#include <gtest/gtest.h>

#include "screens/UIMainScreenView.h"
#include "tests/screens/MainScreenFixture.h"

namespace {

TEST(MainScreenScreenshotTest, MainScreen) {
    mainscreentest::MainScreenFixture fixture(/*video=*/true);
    if (!fixture.Driver().HasVideo()) GTEST_SKIP() << fixture.Driver().Messages();
    screens::UIMainScreenView::SetLANGUAGE_ID(10);
    fixture.ShowMainScreen();

    EXPECT_FALSE(fixture.Driver().SaveScreenshot("main_screen").empty())
        << fixture.Driver().Messages();
}

}  // namespace
