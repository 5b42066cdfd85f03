// Every screen and popup of the game in each shipped language, opened as a player opens them,
// with a screenshot of each (<screen>_<language>.png) for checking the layouts by eye.
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "game/GameRecord.h"
#include "host/device/StoreReview.h"
#include "host/widgets/DropDown.h"
#include "host/widgets/ScrollList.h"
#include "room/ChineseChessRoomPopup.h"
#include "screens/UIInroomSetting0Controller.h"
#include "screens/UIMoveListPanel.h"
#include "tests/app/game/ScreensScreenshotFixture.h"
#include "tests/support/TempDirectory.h"
#include "ui/UIManager.h"

namespace frameworktest {
namespace {

using Quorin::MiniPopup::UIManager;

// One long session, where each step starts from the screen the previous one left. The steps are
// therefore asserted and end the test when they fail, while a screenshot that cannot be saved is
// reported and the session goes on.
TEST_P(ScreensScreenshotTest, EveryScreenAndPopup) {
    ASSERT_TRUE(IsShown("UIMainScreenView"));
    Save("main_menu");

    // The other games: nothing to list yet, then four games, one still without its icon.
    ASSERT_TRUE(TapIn("UIMainScreenView", "OtherGameButton"));
    ASSERT_TRUE(IsShown("UIOtherGamePopup"));
    Save("other_games_empty");
    CloseAllPopups();
    // The list is replaced while the popup is closed, and opening it again shows the four games.
    StoreGameList();
    ASSERT_TRUE(TapIn("UIMainScreenView", "OtherGameButton"));
    ASSERT_TRUE(IsShown("UIOtherGamePopup"));
    Save("other_games");
    CloseAllPopups();

    // The forced choice, as on a first start: no close button.
    UIManager::ShowPopup("UIChooseLanguagePopup", {false});
    driver.AdvanceSeconds(1.5f);
    ASSERT_TRUE(IsShown("UIChooseLanguagePopup"));
    Save("language_forced");
    CloseAllPopups();

    ASSERT_TRUE(TapIn("UIMainScreenView", "SettingButton"));
    ASSERT_TRUE(IsShown("UISettingPopup"));
    Save("settings");
    // The rows for language and piece colour each have a child named Button. The row is found
    // first, because a search of the whole popup for that name would give the first match only.
    host::Node* language = FindIn("UISettingPopup", "Language");
    ASSERT_NE(language, nullptr);
    ASSERT_TRUE(driver.TapPath(language->Find("Button")->Path()));
    driver.AdvanceSeconds(1.5f);
    ASSERT_TRUE(IsShown("UIChooseLanguagePopup"));
    Save("language");
    // Only the top popup is closed, since the settings below it are needed for the colour row.
    UIManager::HideCurrentPopup();
    driver.AdvanceSeconds(0.6f);
    host::Node* color = FindIn("UISettingPopup", "PieceColor");
    ASSERT_NE(color, nullptr);
    ASSERT_TRUE(driver.TapPath(color->Find("Button")->Path()));
    driver.AdvanceSeconds(1.0f);
    ASSERT_TRUE(IsShown("UIChooseChessColorPopup"));
    Save("color");
    CloseAllPopups();

    // Classic, its panel with the level list open, then the three result banners.
    ASSERT_TRUE(TapIn("UIMainScreenView", "ClassicButton"));
    ASSERT_TRUE(IsShown("UIInroomView"));
    Save("inroom_classic");
    // The move list of an opening in both notations, then the saved games (none yet).
    game::GameRecord opening;
    // The record starts from the room's own position, so that the moves below fit the board they
    // are replayed on.
    opening.Reset(Inroom()->Room()->Record().StartFen());
    // Twenty moves, ten for each side in turn, written as from-square and to-square: h2e2 goes
    // from file h, rank 2 to file e on the same rank.
    for (const char* move :
         {"h2e2", "h9g7", "h0g2", "i9h9", "i0h0", "b9c7", "g3g4", "c6c5", "b0c2", "f9e8",
          "a0b0", "a9b9", "b2b6", "h7i7", "h0h6", "g9e7", "e3e4", "a6a5", "e4e5", "c5c4"})
        opening.Push(move);
    Inroom()->StartFromRecord(opening);
    // Equal sizes show that the room took over the whole opening; with fewer moves the screenshots
    // below would show a shorter list.
    ASSERT_EQ(Inroom()->Room()->Record().Size(), opening.Size());
    driver.AdvanceSeconds(3.0f);  // the turn banner of the new game goes
    ASSERT_TRUE(TapIn("UIInroomView", "MovesButton"));
    Save("inroom_moves");
    ASSERT_TRUE(TapIn("UIInroomView", "WxfButton"));
    Save("inroom_moves_wxf");
    // Leaves the WXF notation again before the saved games are opened.
    ASSERT_TRUE(TapIn("UIInroomView", "ChineseButton"));
    ASSERT_TRUE(TapIn("UIInroomView", "OpenButton"));
    Save("inroom_moves_saved");
    // One game saved, then listed; then a position pasted that is no position.
    const TempDirectory records;
    // The panel gets a temporary folder, a fixed time and a fixed text to paste, so the result
    // does not depend on the player's files, the clock or the clipboard. The text has three ranks
    // where a board needs ten, so it cannot be read as a position.
    Inroom()->MoveList()->SetServices({{},
                                       [] { return std::string("rnbakabnr/9/9 w"); },
                                       records.Path(),
                                       [] { return std::time_t{1798204500}; },
                                       {}});
    ASSERT_TRUE(TapIn("UIInroomView", "OpenButton"));
    ASSERT_TRUE(TapIn("UIInroomView", "SaveButton", 3.0f));
    ASSERT_TRUE(TapIn("UIInroomView", "OpenButton"));
    // Makes sure that the save worked, or the next screenshot would show an empty list again.
    ASSERT_FALSE(Inroom()->MoveList()->SavedNames().empty());
    Save("inroom_moves_saved_list");
    ASSERT_TRUE(TapIn("UIInroomView", "PasteButton"));
    Save("inroom_moves_paste_error");
    CloseAllPopups();
    // The path starts at the move list's own node, so a CloseButton elsewhere in the room cannot
    // be tapped instead.
    ASSERT_TRUE(driver.TapPath(Inroom()->MoveList()->GetNode().Path() + "/Panel/CloseButton"));
    driver.AdvanceSeconds(1.0f);
    ASSERT_TRUE(TapIn("UIInroomView", "LevelButton"));
    ASSERT_TRUE(TapIn("UIInroomView", "LevelDropDown", 0.5f));
    // The list must be open for the screenshot, and the level is picked from it further down.
    ASSERT_TRUE(
        FindIn("UIInroomView", "LevelDropDown")->GetComponent<host::DropDown>()->IsExpanded());
    Save("inroom_classic_levels");
    // The online level chosen with no network: the note says how it plays.
    Inroom()->Setting0()->SetNetworkCheck([] { return false; });
    // The entry is found by its number in the list, so a level added or moved before it means
    // changing this name here and in the Hide part below.
    host::Node* online = FindIn("UIInroomView", "LevelDropDown")->Find("List/Item 8");
    ASSERT_NE(online, nullptr);
    ASSERT_TRUE(driver.TapPath(online->Path()));
    driver.AdvanceSeconds(0.5f);
    ASSERT_FALSE(Inroom()->Setting0()->OnlineNoteText().empty());
    Save("inroom_classic_offline");
    Inroom()->Setting0()->Hide();
    driver.AdvanceSeconds(0.3f);
    // The results are set directly, with no game played to its end. The second argument decides
    // the banner: true shows the victory, and false in the next call the defeat.
    Inroom()->SetChieuHet(true, true, true);
    driver.AdvanceSeconds(1.0f);
    ASSERT_TRUE(Inroom()->GetParts().victoryTransf->ActiveInHierarchy());
    Save("victory");
    Inroom()->SetChieuHet(true, false, true);
    driver.AdvanceSeconds(1.0f);
    ASSERT_TRUE(Inroom()->GetParts().loseTransf->ActiveInHierarchy());
    Save("defeat");
    Inroom()->SetDraw(true);
    driver.AdvanceSeconds(1.0f);
    ASSERT_TRUE(Inroom()->GetParts().drawTransf->ActiveInHierarchy());
    Save("draw");

    ASSERT_TRUE(TapIn("UIInroomView", "LeaveButton"));
    ASSERT_TRUE(TapIn("UIMainScreenView", "HideButton"));
    // Classic, Hide and Hard share one view, so its being shown would not prove that the right
    // button was taken; the mode does.
    ASSERT_EQ(Inroom()->TypePress(), screens::UIInroomView::kHide);
    Save("inroom_hide");
    ASSERT_TRUE(TapIn("UIInroomView", "LevelButton"));
    ASSERT_TRUE(TapIn("UIInroomView", "LevelDropDown", 0.5f));
    Save("inroom_hide_levels");
    // Looked up afresh in the list that is open now; the pointer still held the entry found in the
    // Classic part.
    online = FindIn("UIInroomView", "LevelDropDown")->Find("List/Item 8");
    ASSERT_NE(online, nullptr);
    ASSERT_TRUE(driver.TapPath(online->Path()));
    driver.AdvanceSeconds(0.5f);
    Save("inroom_hide_online");
    Inroom()->Setting0()->Hide();
    driver.AdvanceSeconds(0.3f);

    ASSERT_TRUE(TapIn("UIInroomView", "LeaveButton"));
    ASSERT_TRUE(TapIn("UIMainScreenView", "HardButton"));
    ASSERT_EQ(Inroom()->TypePress(), screens::UIInroomView::kHard);
    Save("inroom_hard");
    ASSERT_TRUE(TapIn("UIInroomView", "LevelButton"));
    // The level panel of Hard is Setting1, with a scrolling list, where Classic and Hide use the
    // drop-down of Setting0.
    host::ScrollList* list = Inroom()->Setting1()->Scroller();
    ASSERT_NE(list, nullptr);
    list->SetNormalizedScrollPosition(0.4f);
    driver.AdvanceSeconds(0.3f);
    // The list must have left its top, or the screenshot would show only the first rows. The exact
    // 0.4 is not required, so a list that settles a little off still passes.
    EXPECT_GT(list->NormalizedScrollPosition(), 0.0f);
    Save("inroom_hard_list");
    Inroom()->Setting1()->Hide();
    driver.AdvanceSeconds(0.3f);

    // Called directly, so the dialog does not depend on when the game itself would ask for it.
    Inroom()->ShowReview();
    driver.AdvanceSeconds(1.0f);
    ASSERT_TRUE(host::StoreReview::IsOpen(driver.Scene()));
    Save("review");
}

// The whole session runs once for each language, whose name ends both the test's name and its
// screenshots' names.
INSTANTIATE_TEST_SUITE_P(Languages, ScreensScreenshotTest, ::testing::ValuesIn(kScreenLanguages),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace frameworktest
