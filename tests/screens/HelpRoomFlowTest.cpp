/*
 * Drives the help room with step presses, taps, the back key and its level panel, and checks where
 * each one leads: the offer of the next puzzle, the game screen, the menu or another puzzle. A
 * test builds its own fixture and advances the manual clock before it looks, because steps slide,
 * screens change over frames and the offer comes after a delay. The room, the menu and the game
 * screen agree on the puzzle through the stored hard level, which tests set or read directly.
 * Reports are checked as "event:content" lines in the fixture's log.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "config/StoredBool.h"
#include "host/core/Rect.h"
#include "host/scene/Input.h"
#include "host/widgets/Button.h"
#include "localization/LocalizationConstanceId.h"
#include "localization/LocalizationManager.h"
#include "room/ChessController.h"
#include "screens/HelpRoomLayout.h"
#include "screens/InroomLayout.h"
#include "screens/MainScreenLayout.h"
#include "tests/screens/HelpRoomFixture.h"
#include "ui/UIMessageFloatController.h"

namespace {

using helproomtest::HelpRoomFixture;
using localization::LocalizationConstanceId;
using Quorin::MiniLocalization::LocalizationManager;

// Looks texts up by key in the running localisation, so expectations follow the wording of the
// language files.
std::string Text(std::string_view key) {
    return LocalizationManager::GetText(key);
}

// The whole line must match, but its position and the number of repeats are not checked.
bool Logged(const HelpRoomFixture& fixture, std::string_view line) {
    return std::find(fixture.logs.begin(), fixture.logs.end(), line) != fixture.logs.end();
}

// Fits a puzzle with a two-move solution. Each step also advances the clock by 0.2 seconds, which
// counts towards the delay of the offer. The assertion ends just this helper, and needs it to
// return void.
void PlayToTheEnd(HelpRoomFixture& fixture) {
    fixture.Next();
    fixture.Next();
    ASSERT_EQ(fixture.view->CurrentId(), 2);
}

TEST(HelpRoomFlow, ShowsTheTitleAndTheSolutionMarker) {
    HelpRoomFixture fixture;
    const screens::UIHelpRoomView& view = fixture.Show(helproomtest::kTwoMoves);
    // The title counts from one, so puzzle 2 is shown as level 3.
    EXPECT_EQ(view.GetParts().levelTxt->GetText(),
              screens::UIInroomView::LevelTitle(LocalizationConstanceId::level_hard_detail_txt, 3));
    EXPECT_EQ(view.GetParts().helpTxt->GetText(), Text(LocalizationConstanceId::help_done_btn));
    EXPECT_EQ(view.GetParts().helpImg->Sprite(), screens::UIHelpRoomView::helpSprs[0]);
    // The player must not be able to move pieces while the solution is being shown.
    EXPECT_FALSE(view.Room()->interatable);
}

TEST(HelpRoomFlow, LastStepOffersTheNextPuzzleAfterTwoAndAHalfSeconds) {
    HelpRoomFixture fixture;
    // Makes the stored level match the shown puzzle, so the value 3 expected after Yes is a real
    // step on from 2.
    screens::UIInroomView::SetLEVEL_HARD(helproomtest::kTwoMoves);
    fixture.Show(helproomtest::kTwoMoves);
    PlayToTheEnd(fixture);
    // With the 0.2 seconds spent in the last step this makes 2.3, just short of the 2.5 second
    // delay. The 0.3 added below brings it to 2.6, when the box must be there.
    fixture.Driver().AdvanceSeconds(2.1f);
    EXPECT_EQ(fixture.YesNoBox(), nullptr);
    fixture.Driver().AdvanceSeconds(0.3f);
    UIYesNoMessageBoxPopup* box = fixture.YesNoBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->TitleText()->GetText(),
              Text(LocalizationConstanceId::message_box_notification_popup_title));
    // Only watched, not solved: the offer does not congratulate, and the puzzle stays unsolved.
    EXPECT_EQ(box->ContentText()->GetText(),
              Text(LocalizationConstanceId::solution_watched_next_title));
    EXPECT_NE(box->ContentText()->GetText(),
              Text(LocalizationConstanceId::play_harder_level_title));
    EXPECT_FALSE(
        StoredBool::GetBool(screens::UIInroomView::HardModeKey(helproomtest::kTwoMoves), false));

    // Yes opens the next puzzle to be played on the game screen, its solution not shown.
    box->PressOk();
    fixture.Driver().AdvanceFrames(2);
    EXPECT_EQ(screens::UIInroomView::LEVEL_HARD(), helproomtest::kTwoMoves + 1);
    EXPECT_FALSE(fixture.Shown("UIHelpRoomView"));
    ASSERT_TRUE(fixture.Shown("UIInroomView"));
    auto* game = Quorin::MiniPopup::UIManager::GetView<screens::UIInroomView>("UIInroomView");
    ASSERT_NE(game, nullptr);
    // The game screen must be in hard mode and at move 0, so the moves watched in the help room do
    // not carry over.
    EXPECT_EQ(game->TypePress(), screens::UIInroomView::kHard);
    EXPECT_EQ(game->MoveCount(), 0);
    EXPECT_FALSE(
        StoredBool::GetBool(screens::UIInroomView::HardModeKey(helproomtest::kTwoMoves), false));
}

TEST(HelpRoomFlow, NoOfferOnceTheRoomWasLeftOrAtTheLastPuzzle) {
    HelpRoomFixture fixture;
    fixture.Show(helproomtest::kTwoMoves);
    PlayToTheEnd(fixture);
    // Leaves the room about 1.2 seconds after the last step, while the offer is still pending. The
    // 3 seconds that follow run well past its due time.
    fixture.Driver().AdvanceSeconds(1.0f);
    fixture.view->PressLeaveRoom();
    fixture.Driver().AdvanceSeconds(3.0f);
    EXPECT_EQ(fixture.YesNoBox(), nullptr);
    EXPECT_TRUE(fixture.Shown("UIMainScreenView"));
    EXPECT_TRUE(Logged(fixture, "UIHelpRoomView:LeaveRoom"));

    // Number 9 is the last of the ten puzzles, so there is no next one to offer. Its solution has
    // one move, and a single step reaches the end.
    screens::UIInroomView::SetLEVEL_HARD(helproomtest::kLast);
    fixture.Show(helproomtest::kLast);
    fixture.Next();
    fixture.Driver().AdvanceSeconds(3.0f);
    EXPECT_EQ(fixture.YesNoBox(), nullptr);
}

// Strict comparisons, so rectangles that merely touch do not overlap: one from x 0 with width 10
// and one starting at x 10 give 10 < 10, which is false.
bool Overlap(const host::Rect& a, const host::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// A tap on the board points at the play button with a banner that covers no piece and no
// button of the room.
TEST(HelpRoomFlow, TheBannerOfATapCoversNoPieceAndNoButton) {
    HelpRoomFixture fixture;
    const screens::UIHelpRoomView& view = fixture.Show(helproomtest::kTwoMoves);
    // Any piece would do; the tap goes through the scene's input, as a player's would.
    room::ChessController* piece = view.Room()->ChessControllers().front();
    ASSERT_TRUE(fixture.Driver().TapPath(piece->GetNode().Path()));
    const host::Node& banner = fixture.ui.banner->GetNode();
    ASSERT_TRUE(banner.ActiveInHierarchy());
    for (room::ChessController* shown : view.Room()->ChessControllers()) {
        // A piece that is not shown has no place on the board that the banner could cover.
        if (shown->GetNode().ActiveInHierarchy()) {
            EXPECT_FALSE(Overlap(banner.WorldRect(), shown->GetNode().WorldRect()));
        }
    }
    for (const host::Button* button :
         fixture.Driver().Find("Screens/UIHelpRoomView")->GetComponentsInChildren<host::Button>()) {
        const host::Node& node = button->GetNode();
        // Pieces carry buttons too and were compared in the loop above, so this one is left with
        // the room's other buttons.
        if (node.GetComponent<room::ChessController>() != nullptr) continue;
        EXPECT_FALSE(Overlap(banner.WorldRect(), node.WorldRect())) << node.Path();
    }
}

TEST(HelpRoomFlow, PlayOpensTheGameScreenOnThePuzzle) {
    HelpRoomFixture fixture;
    fixture.Show(helproomtest::kTwoMoves);
    ASSERT_TRUE(fixture.Tap("UIHelpRoomView/Room/ChessRoom/PlayButton"));
    fixture.Driver().AdvanceFrames(2);
    EXPECT_TRUE(fixture.Shown("UIInroomView"));
    EXPECT_FALSE(fixture.Shown("UIHelpRoomView"));
    // The test never stores a level itself, so the value 2 has to come from the room.
    EXPECT_EQ(screens::UIInroomView::LEVEL_HARD(), helproomtest::kTwoMoves);
    auto* game = Quorin::MiniPopup::UIManager::GetView<screens::UIInroomView>("UIInroomView");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->TypePress(), screens::UIInroomView::kHard);
    EXPECT_TRUE(Logged(fixture, "UIHelpRoomView:PressPlay"));
}

TEST(HelpRoomFlow, MenuAndGameScreenHelpButtonsOpenItOnTheStoredPuzzle) {
    HelpRoomFixture fixture;
    // Stored before the menu is shown, because neither help button is told a puzzle by the test;
    // both have to find number 3 here.
    screens::UIInroomView::SetLEVEL_HARD(helproomtest::kCapture);
    Quorin::MiniPopup::UIManager::ShowView("UIMainScreenView");
    fixture.Driver().AdvanceFrames(2);
    ASSERT_TRUE(fixture.Tap("UIMainScreenView/SafeArea/Modes/" +
                            std::string(screens::MainScreenLayout::kHelpHardButton)));
    fixture.Driver().AdvanceFrames(2);
    auto* help = Quorin::MiniPopup::UIManager::GetView<screens::UIHelpRoomView>("UIHelpRoomView");
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(fixture.Shown("UIHelpRoomView"));
    EXPECT_EQ(help->ChessHardItem()->Id(), helproomtest::kCapture);
    // Moves one step into the solution, so the check for step 0 at the end proves that reopening
    // starts over.
    help->PressNext();
    fixture.Driver().AdvanceSeconds(0.2f);

    ASSERT_TRUE(fixture.Tap("UIHelpRoomView/Room/ChessRoom/PlayButton"));
    fixture.Driver().AdvanceFrames(2);
    ASSERT_TRUE(fixture.Shown("UIInroomView"));
    ASSERT_TRUE(fixture.Tap("UIInroomView/SafeArea/Footer/HelpButton"));
    fixture.Driver().AdvanceFrames(2);
    EXPECT_TRUE(fixture.Shown("UIHelpRoomView"));
    EXPECT_FALSE(fixture.Shown("UIInroomView"));
    // The pointer from the first visit is still used, which relies on the view object being kept
    // while another view is shown.
    EXPECT_EQ(help->ChessHardItem()->Id(), helproomtest::kCapture);
    EXPECT_EQ(help->CurrentId(), 0);
}

TEST(HelpRoomFlow, BackKeyIsIgnoredAndHelpOnlyReports) {
    HelpRoomFixture fixture;
    fixture.Show(helproomtest::kTwoMoves);
    // Queued as input and handled during the frames that follow, so the view is checked after it
    // had the chance to react.
    fixture.Driver().Scene().GetInput().PushKeyDown(host::kBackKeyCode);
    fixture.Driver().AdvanceFrames(2);
    EXPECT_TRUE(fixture.Shown("UIHelpRoomView"));
    fixture.view->PressHelp();
    EXPECT_TRUE(Logged(fixture, "UIHelpRoomView:PressHelp_True"));
}

TEST(HelpRoomFlow, HardPanelChoiceStoresItAndShowsThatPuzzle) {
    HelpRoomFixture fixture;
    fixture.Show(helproomtest::kTwoMoves);
    // Takes one step first, so that the later step 0 shows a restart on the new puzzle and not an
    // untouched room.
    fixture.Next();
    fixture.view->PressLevel();
    // The panel is looked up only after PressLevel, and must exist and be active by then.
    ASSERT_NE(fixture.view->Setting1(), nullptr);
    EXPECT_TRUE(fixture.view->Setting1()->GetNode().ActiveSelf());
    // Raises the panel's event directly instead of tapping a row and OK. The arguments are side 1
    // and puzzle 0, which differ from the puzzle being shown.
    fixture.view->Setting1()->OnUpdateInroomSetting.Invoke(1, helproomtest::kKingsOnly);
    EXPECT_EQ(screens::UIInroomView::COLOR(), 1);
    EXPECT_EQ(screens::UIInroomView::LEVEL_HARD(), helproomtest::kKingsOnly);
    EXPECT_EQ(fixture.view->ChessHardItem()->Id(), helproomtest::kKingsOnly);
    EXPECT_EQ(fixture.view->CurrentId(), 0);
    EXPECT_TRUE(Logged(fixture, "UIHelpRoomView:PressLevel"));
    // The content ends with the side and then the puzzle number, here 1 and 0.
    EXPECT_TRUE(Logged(fixture, "UIHelpRoomView:OnUpdateInroomSetting1_1_0"));
}

}  // namespace
