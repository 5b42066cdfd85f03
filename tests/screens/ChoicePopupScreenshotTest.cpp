// Screenshots of the two choice popups, to look at: the language cards with the marker on a
// picked card, and the colour choice switched to the second Black set.
#include <gtest/gtest.h>

#include "screens/UIChooseChessColorPopup.h"
#include "screens/UIChooseLanguagePopup.h"
#include "tests/screens/ChoicePopupFixture.h"

using choicetest::ChoicePopupFixture;

TEST(ChoicePopupScreenshotTest, SavesBothPopups) {
    ChoicePopupFixture fixture({.video = true});
    if (!fixture.Driver().HasVideo()) GTEST_SKIP() << fixture.Driver().Messages();

    fixture.Open<screens::UIChooseLanguagePopup>("UIChooseLanguagePopup");
    ASSERT_TRUE(fixture.Tap("UIChooseLanguagePopup/Panel/List/Item1"));
    EXPECT_FALSE(fixture.Driver().SaveScreenshot("choose_language_popup").empty())
        << fixture.Driver().Messages();
    ASSERT_TRUE(fixture.Tap("UIChooseLanguagePopup/Panel/CloseButton"));

    fixture.Open<screens::UIChooseChessColorPopup>("UIChooseChessColorPopup");
    ASSERT_TRUE(fixture.Tap("UIChooseChessColorPopup/Panel/Black/Next"));
    EXPECT_FALSE(fixture.Driver().SaveScreenshot("choose_color_popup").empty())
        << fixture.Driver().Messages();
}
