// A new player's first Classic and first Hide game open with the level choice, titled for the
// level, once each; a chosen level starts that game at once.
#include <gtest/gtest.h>

#include <string>

#include "host/widgets/DropDown.h"
#include "host/widgets/Text.h"
#include "screens/UIInroomSetting0Controller.h"
#include "tests/screens/InroomFixture.h"

namespace {

using inroomtest::InroomFixture;

bool LevelsShown(const InroomFixture& game) {
    const screens::UIInroomSetting0Controller* panel = game.view->Setting0();
    return panel != nullptr && panel->GetNode().ActiveInHierarchy();
}

std::string PanelPath(const InroomFixture& game, std::string_view path) {
    return game.view->Setting0()->GetNode().Path() + "/Panel/" + std::string(path);
}

TEST(InroomFirstLevel, EachGameOffersTheLevelOnceAndNeverForPuzzles) {
    InroomFixture game(false, 720, 1280, true);
    game.Show(screens::UIInroomView::kClassic);
    ASSERT_TRUE(LevelsShown(game));
    EXPECT_TRUE(game.Logged("OfferLevel"));
    auto* title = game.Driver().Widget<host::Text>(PanelPath(game, "Title"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetText(), "Choose a Level");
    EXPECT_TRUE(game.Room().Record().Empty()) << "offered before the first move";

    // Kept as it is: the game goes on, and a restart does not ask again.
    ASSERT_TRUE(game.Driver().TapPath(PanelPath(game, "OkButton")));
    EXPECT_FALSE(LevelsShown(game));
    game.view->Reload();
    EXPECT_FALSE(LevelsShown(game));

    game.Show(screens::UIInroomView::kHard);
    EXPECT_FALSE(LevelsShown(game));
    game.Show(screens::UIInroomView::kHide);
    EXPECT_TRUE(LevelsShown(game));
}

TEST(InroomFirstLevel, ALevelChosenStartsTheGameThere) {
    InroomFixture game(false, 720, 1280, true);
    game.Show(screens::UIInroomView::kClassic);
    ASSERT_TRUE(LevelsShown(game));
    const std::string dropDown = PanelPath(game, "LevelRow/Control/LevelDropDown");
    ASSERT_TRUE(game.Driver().TapPath(dropDown));
    ASSERT_TRUE(game.Driver().TapPath(dropDown + "/List/Item 1"));
    ASSERT_TRUE(game.Driver().TapPath(PanelPath(game, "OkButton")));
    game.Driver().AdvanceFrames(2);
    EXPECT_FALSE(LevelsShown(game));
    EXPECT_EQ(screens::UIInroomView::LEVEL(), 1);
    EXPECT_EQ(game.Room().BotLv(), 1);
    EXPECT_EQ(game.view->GetParts().levelTxt->GetText(), "Level 2");
}

// Without the offer (as in the other tests), nothing opens over the board.
TEST(InroomFirstLevel, OffIsNeverOffered) {
    InroomFixture game;
    game.Show(screens::UIInroomView::kClassic);
    EXPECT_FALSE(LevelsShown(game));
}

}  // namespace
