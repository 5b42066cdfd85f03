/*
 * Plays the game screen without a display and checks what the player sees and what is stored.
 * Stored choices such as level, puzzle or first mover are mostly set first, then Show starts a
 * game, and moves, taps or direct calls to SetChieuHet and SetDraw end or restart it. Results are
 * read from the view's parts, the room's grid, the static counters, logged actions, played sounds
 * and sent events. Animations run on simulated time, so the driver must be advanced before a later
 * state is checked. Each test builds its own fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <variant>

#include "art/ArtNames.h"
#include "config/StoredBool.h"
#include "host/core/Rect.h"
#include "host/device/StoreReview.h"
#include "localization/LocalizationConstanceId.h"
#include "room/ChessController.h"
#include "screens/InroomLayout.h"
#include "screens/UIInroomSetting0Controller.h"
#include "screens/UILoseTransfController.h"
#include "tests/screens/InroomFixture.h"
#include "ui/UIMessageFloatController.h"

namespace {

using inroomtest::InroomFixture;
using localization::LocalizationConstanceId;
using Quorin::MiniLocalization::LocalizationManager;
using Quorin::MiniSound::SoundConstanceId;

// Looks the text up by key in the current language, so checks that use it compare which message is
// shown and not its wording.
std::string Text(std::string_view key) {
    return LocalizationManager::GetText(key);
}

// Counts occupied squares, so a face-down piece counts as well. A full deal gives 32.
int PiecesOnBoard(const room::ChineseChessRoomPopup& room) {
    int count = 0;
    for (const auto& row : room.Grid())
        for (const board::Chess* chess : row)
            count += chess != nullptr ? 1 : 0;
    return count;
}

// A null node counts as not shown, so EXPECT_FALSE(Shown(...)) also passes for a part that does
// not exist.
bool Shown(const host::Node* node) {
    return node != nullptr && node->ActiveInHierarchy();
}

TEST(InroomView, ClassicWithNothingStoredIsRedToMoveAtLevelFive) {
    InroomFixture game;
    screens::UIInroomView& view = game.Show(screens::UIInroomView::kClassic);
    const room::ChineseChessRoomPopup& room = game.Room();
    EXPECT_EQ(room.Mode(), board::ChineseChessMode::Classic);
    EXPECT_EQ(room.CurrentTeam(), board::Team::Red);
    EXPECT_EQ(room.BotTeam(), board::Team::Black);
    // Levels are stored from 0 and shown from 1: bot level 4 is the "Level 5" in the title below.
    EXPECT_EQ(room.BotLv(), 4);
    EXPECT_FALSE(room.IsReverse());
    EXPECT_EQ(PiecesOnBoard(room), 32);
    EXPECT_EQ(view.GetParts().levelTxt->GetText(), "Level 5");
    EXPECT_FALSE(Shown(view.GetParts().helpBtn));
    EXPECT_EQ(game.Banner(), Text(LocalizationConstanceId::your_turn_title));
    EXPECT_EQ(game.PlayedCount(SoundConstanceId::Tap02), 1);
    EXPECT_EQ(game.PlayedCount(SoundConstanceId::JoinRoom59caf5ea85aff), 1);
    EXPECT_TRUE(screens::UIInroomView::I_AM_FIRST());
}

// The comparisons are strict, so rectangles that only share an edge do not overlap: with a at x 0
// and width 10, and b at x 10, the test 10 < 10 fails and the result is false.
bool Overlap(const host::Rect& a, const host::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// "Your move!" and every banner of the game screen rest below the board, over no piece and
// none of the screen's buttons, all the while they show; other screens keep their place.
TEST(InroomView, BannersNeverCoverThePiecesOrTheButtons) {
    for (const int mode : {screens::UIInroomView::kClassic, screens::UIInroomView::kHard}) {
        SCOPED_TRACE(mode);
        InroomFixture game;
        screens::UIInroomView& view = game.Show(mode);
        // The Classic pass relies on the turn banner that starting the game raises; here the test
        // raises a banner itself, so there is one to measure in both modes.
        if (mode == screens::UIInroomView::kHard)
            Quorin::MiniPopup::UIManager::MessageBanner("Notice");
        const host::Node& banner = game.ui.banner->GetNode();
        // From the moment it shows until it hides after its stay.
        for (int step = 0; step < 6; ++step) {
            // The six checks fall at 0, 0.25, 0.5, 0.75, 1.0 and 1.25 seconds, so the banner must
            // still be up at 1.25. Sampling along the way also catches a banner that crosses a
            // piece while it slides.
            ASSERT_TRUE(banner.ActiveInHierarchy()) << step;
            for (room::ChessController* piece : game.Room().ChessControllers()) {
                // A piece that is not active covers nothing on screen, so its rectangle is left
                // out.
                if (!piece->GetNode().ActiveInHierarchy()) continue;
                EXPECT_FALSE(Overlap(banner.WorldRect(), piece->GetNode().WorldRect()))
                    << step << " " << piece->GetNode().Path();
            }
            for (const host::Node* button :
                 {view.GetParts().levelBtn, view.GetParts().undoBtn, view.GetParts().hintBtn}) {
                EXPECT_FALSE(Overlap(banner.WorldRect(), button->WorldRect())) << step;
            }
            game.Driver().AdvanceSeconds(0.25f);
        }
    }
    // No game is shown in this fixture, so the banner has to settle at its ordinary resting
    // height. The 1.2 seconds let it arrive while it is still within its stay.
    InroomFixture menu;
    Quorin::MiniPopup::UIManager::MessageBanner("Elsewhere");
    menu.Driver().AdvanceSeconds(1.2f);
    EXPECT_FLOAT_EQ(menu.ui.banner->GetNode().LocalPosition().y, UIMessageFloatController::kRestY);
}

TEST(InroomView, BotMovesFirstWhenChosen) {
    InroomFixture game;
    // Set before Show, because the starting game reads it to choose who moves: 0 is the player, 1
    // is the bot.
    screens::UIInroomView::SetFIRST_CLASSIC(1);
    game.Show(screens::UIInroomView::kClassic);
    EXPECT_EQ(game.Room().CurrentTeam(), board::Team::Black);
    EXPECT_TRUE(game.Room().IsBotTurnRunning());
    // The turn banner belongs to the player's move, so a game the bot opens must show none.
    EXPECT_EQ(game.Banner(), "");
    EXPECT_FALSE(screens::UIInroomView::I_AM_FIRST());
}

TEST(InroomView, HideDealsEveryPieceButTheKingsFaceDown) {
    InroomFixture game;
    screens::UIInroomView::SetLEVEL(1);
    game.Show(screens::UIInroomView::kHide);
    EXPECT_EQ(game.Room().Mode(), board::ChineseChessMode::Hide);
    EXPECT_EQ(game.Room().BotLv(), 1);
    int faceDown = 0;
    for (const auto& row : game.Room().Grid())
        for (const board::Chess* chess : row)
            faceDown += chess != nullptr && !chess->IsShow ? 1 : 0;
    // 32 pieces are dealt and the two kings lie open, which leaves 30 face down.
    EXPECT_EQ(faceDown, 30);
}

// LevelTitle prints the number it is given and adds nothing: 100 gives "Puzzle 100". Turning a
// stored index into a shown number is therefore up to its caller.
TEST(InroomView, LevelTitleGroupsDigits) {
    InroomFixture game;
    EXPECT_EQ(screens::UIInroomView::LevelTitle(LocalizationConstanceId::level_title_txt, 1234567),
              "Level 1,234,567");
    EXPECT_EQ(
        screens::UIInroomView::LevelTitle(LocalizationConstanceId::level_hard_detail_txt, 100),
        "Puzzle 100");
}

// levelHard is the stored index, counted from 0, and title is the expected text with the number
// one higher: index 42 shows as "Puzzle 43".
struct HardCase {
    int levelHard;
    int pieces;
    std::string title;
};

class InroomHard : public testing::TestWithParam<HardCase> {};

// Puzzle 1 names a third Red rook, puzzle 2 places nothing, there is no puzzle 42.
TEST_P(InroomHard, PlacesThePuzzleAgainstLevelSeven) {
    InroomFixture game;
    screens::UIInroomView::SetLEVEL_HARD(GetParam().levelHard);
    screens::UIInroomView& view = game.Show(screens::UIInroomView::kHard);
    EXPECT_EQ(game.Room().Mode(), board::ChineseChessMode::Classic);
    EXPECT_EQ(game.Room().CurrentTeam(), board::Team::Red);
    EXPECT_EQ(game.Room().BotLv(), screens::UIInroomView::kHardBotLevel);
    EXPECT_EQ(PiecesOnBoard(game.Room()), GetParam().pieces);
    EXPECT_EQ(view.GetParts().levelTxt->GetText(), GetParam().title);
    EXPECT_TRUE(Shown(view.GetParts().helpBtn));
}

// Indexes 2 and 42 both end with no pieces, the first because its puzzle places none and the
// second because the puzzle does not exist. Index 3 covers the other extreme, a full board of 32.
INSTANTIATE_TEST_SUITE_P(Puzzles, InroomHard,
                         testing::Values(HardCase{0, 4, "Puzzle 1"}, HardCase{1, 4, "Puzzle 2"},
                                         HardCase{2, 0, "Puzzle 3"}, HardCase{42, 0, "Puzzle 43"},
                                         HardCase{3, 32, "Puzzle 4"}));

TEST(InroomView, OverFullPuzzleLeavesTheThirdRooksSquareEmpty) {
    InroomFixture game;
    screens::UIInroomView::SetLEVEL_HARD(1);
    game.Show(screens::UIInroomView::kHard);
    const board::ChessGrid& grid = game.Room().Grid();
    // These are assertions and not expectations because the following lines dereference the
    // squares; a null one must end the test here.
    ASSERT_NE(grid[9][0], nullptr);
    ASSERT_NE(grid[9][1], nullptr);
    EXPECT_EQ(grid[9][0]->chineseChessType, board::ChineseChessType::Rook);
    EXPECT_EQ(grid[9][1]->chineseChessType, board::ChineseChessType::Rook);
    EXPECT_EQ(grid[9][2], nullptr);
    ASSERT_NE(grid[9][4], nullptr);
    // Dropping the third rook costs no other piece its place: the one on this square is still set.
    EXPECT_EQ(grid[9][4]->Id, -17);
}

// Reload and Level start the game again, while Leave and BackKey close the screen. The test
// derives both the question asked and the expected log entry from this split.
enum class Press { Reload, Leave, BackKey, Level };

// moved tells whether a move is played before the press, which decides if the yes/no box is
// expected.
struct ConfirmCase {
    Press press;
    bool moved;
};

class InroomConfirm : public testing::TestWithParam<ConfirmCase> {};

// Before any move the buttons act at once; after one a yes/no box asks first.
TEST_P(InroomConfirm, AsksOnceAMoveWasMade) {
    InroomFixture game;
    screens::UIInroomView& view = game.Show(screens::UIInroomView::kClassic);
    if (GetParam().moved) {
        ASSERT_TRUE(game.Play({7, 7}, {4, 7}));
        EXPECT_EQ(view.MoveCount(), 1);
        // The player's move hands the turn to the bot. Its turn is stopped so that no reply
        // changes the game while the box waits, since the move count must still be 1 further down.
        game.Room().StopBotTurn();
    }
    const std::string footer = std::string(screens::InroomLayout::kSafeArea) + "/";
    switch (GetParam().press) {
        case Press::Reload:
            ASSERT_TRUE(
                game.Tap(footer + "Footer/" + std::string(screens::InroomLayout::kReloadButton)));
            break;
        case Press::Leave:
            ASSERT_TRUE(
                game.Tap(footer + "Bar/" + std::string(screens::InroomLayout::kLeaveButton)));
            break;
        case Press::BackKey:
            // The back key has no node to tap, so its handler is called directly.
            view.OnCustomForceClose();
            break;
        case Press::Level: {
            // The level panel confirmed with a change (the bot moves first).
            ASSERT_TRUE(game.Driver().TapPath(view.GetParts().levelBtn->Path()));
            host::Node& panel = view.Setting0()->GetNode();
            ASSERT_TRUE(game.Driver().TapPath(panel.FindInDescendants("FirstButton")->Path()));
            // Choosing FirstButton alone changes nothing yet; the panel reports its choice when OK
            // is pressed.
            ASSERT_TRUE(game.Driver().TapPath(panel.FindInDescendants("OkButton")->Path()));
            break;
        }
    }
    const bool restarts = GetParam().press == Press::Reload || GetParam().press == Press::Level;
    // The log entry for the level panel is the handler's name followed by its arguments:
    // OnUpdateInroomSetting0 with 0, 1 and 4 gives "OnUpdateInroomSetting00_1_4", that is colour
    // 0, bot first, level index 4.
    const std::string action = GetParam().press == Press::Reload  ? "PressReload"
                               : GetParam().press == Press::Level ? "OnUpdateInroomSetting00_1_4"
                                                                  : "LeaveRoom";
    if (GetParam().moved) {
        UIYesNoMessageBoxPopup* box = game.YesNoBox();
        ASSERT_NE(box, nullptr);
        // While the box is open the action must not have run, so its log entry may appear only
        // after OK.
        EXPECT_FALSE(game.Logged(action));
        EXPECT_EQ(box->ContentText()->GetText(),
                  Text(restarts ? LocalizationConstanceId::confirm_reload_room_title
                                : LocalizationConstanceId::confirm_leave_room_title));
        // Nothing changes before the answer: the game and the stored choice are as they were.
        EXPECT_EQ(view.MoveCount(), 1);
        // This matters for the Level press: the panel was confirmed with the bot first, yet the
        // stored value must stay 0 until the box is answered.
        EXPECT_EQ(screens::UIInroomView::FIRST_CLASSIC(), 0);
        box->PressOk();
        // The answer is given two frames to take effect before the log and the screen are checked.
        game.Driver().AdvanceFrames(2);
    } else {
        EXPECT_EQ(game.YesNoBox(), nullptr);
    }
    EXPECT_TRUE(game.Logged(action));
    if (restarts) {
        // A restart leaves an empty move history on the same, still visible screen; leaving hides
        // the screen instead.
        EXPECT_EQ(view.MoveCount(), 0);
        EXPECT_EQ(game.Room().LastMoveLst().size(), 0u);
        EXPECT_TRUE(view.GetNode().ActiveInHierarchy());
    } else {
        EXPECT_FALSE(view.GetNode().ActiveInHierarchy());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, InroomConfirm,
    testing::Values(ConfirmCase{Press::Reload, false}, ConfirmCase{Press::Reload, true},
                    ConfirmCase{Press::Leave, false}, ConfirmCase{Press::Leave, true},
                    ConfirmCase{Press::BackKey, true}, ConfirmCase{Press::Level, false},
                    ConfirmCase{Press::Level, true}));

// Both lookups throw on a mismatch: at() when there are too few attributes, std::get when the
// value is not a long long. A wrongly typed attribute therefore fails the test instead of being
// converted.
long long IntAttribute(const screens::UIInroomView::EventAttributes& attributes, std::size_t i) {
    return std::get<long long>(attributes.at(i).second);
}

TEST(InroomView, SolvingAPuzzleCountsTheWinAndOffersTheNext) {
    InroomFixture game;
    screens::UIInroomView& view = game.Show(screens::UIInroomView::kHard);
    // Puzzle index 0 is won by this single move, so the end is reached through real play here and
    // not by calling SetChieuHet.
    ASSERT_TRUE(game.Play({8, 5}, {8, 0}));
    game.Driver().AdvanceSeconds(0.5f);
    EXPECT_TRUE(view.IsChieuHet());
    EXPECT_EQ(screens::UIInroomView::TOTAL_PLAY_COUNT(), 1);
    EXPECT_EQ(screens::UIInroomView::TOTAL_PLAY_WIN(), 1);
    EXPECT_EQ(screens::UIInroomView::TOTAL_PLAY_LOSE(), 0);
    EXPECT_EQ(screens::UIInroomView::WIN_LIEN_TIEP(), 1);
    // The solved mark is kept per puzzle, under a key made from its index, and it is what switches
    // the help picture from helpSprs[1] to helpSprs[0].
    EXPECT_TRUE(StoredBool::GetBool(screens::UIInroomView::HardModeKey(0), false));
    EXPECT_EQ(view.GetParts().helpImg->Sprite(), screens::UIInroomView::helpSprs[0]);
    EXPECT_EQ(game.PlayedCount(SoundConstanceId::WinGame5a3ddb4b00268), 1);

    ASSERT_EQ(game.events.size(), 1u);
    const auto& [name, attributes] = game.events[0];
    EXPECT_EQ(name, "UIInroomView");
    ASSERT_EQ(attributes.size(), 5u);
    const char* names[] = {"PlayCount", "IsWin", "Win", "Lose", "Level"};
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(attributes[i].first, names[i]);
    EXPECT_EQ(IntAttribute(attributes, 0), 1);
    EXPECT_EQ(std::get<std::string>(attributes[1].second), "True");
    // Win and Lose carry the totals from before this game, while PlayCount already includes it.
    // The stored win total is 1 by now, but the event says 0.
    EXPECT_EQ(IntAttribute(attributes, 2), 0);
    EXPECT_EQ(IntAttribute(attributes, 3), 0);
    EXPECT_EQ(IntAttribute(attributes, 4), 0);

    // The victory banner turns its light while shown.
    const screens::UIInroomView::Parts& parts = view.GetParts();
    EXPECT_TRUE(Shown(parts.gameOverTransf));
    EXPECT_TRUE(Shown(parts.victoryTransf));
    EXPECT_FALSE(Shown(parts.loseTransf));
    host::Node* light = parts.victoryTransf->FindInDescendants(screens::InroomLayout::kLight);
    ASSERT_NE(light, nullptr);
    // Half a second has passed since the winning move, so a light still at exactly 0 would mean
    // that it never started turning.
    EXPECT_NE(light->LocalRotation(), 0.0f);

    // The result stays until the player chooses, its light turning, and no notice box comes
    // over it: the next puzzle is one of its choices.
    game.Driver().AdvanceSeconds(10.0f);
    EXPECT_EQ(game.YesNoBox(), nullptr);
    EXPECT_TRUE(Shown(parts.victoryTransf));
    EXPECT_TRUE(Shown(parts.gameOverTransf));
    EXPECT_TRUE(Shown(parts.nextPuzzleBtn));
    EXPECT_FALSE(Shown(parts.nextLevelBtn));
    // The angle is remembered after ten seconds and compared half a second later, which shows that
    // the light is still moving and not just left at some angle.
    const float turned = light->LocalRotation();
    game.Driver().AdvanceSeconds(0.5f);
    EXPECT_NE(light->LocalRotation(), turned);

    ASSERT_TRUE(game.Tap("GameOver/Actions/NextPuzzleButton"));
    game.Driver().AdvanceFrames(2);
    // Pressing the button advances the stored index from 0 to 1, and the new game shows it as
    // "Puzzle 2" with the help picture of an unsolved puzzle.
    EXPECT_EQ(screens::UIInroomView::LEVEL_HARD(), 1);
    EXPECT_FALSE(view.IsChieuHet());
    EXPECT_FALSE(Shown(parts.gameOverTransf));
    EXPECT_EQ(view.GetParts().levelTxt->GetText(), "Puzzle 2");
    EXPECT_EQ(view.GetParts().helpImg->Sprite(), screens::UIInroomView::helpSprs[1]);
}

TEST(InroomView, DefeatCountsTheLossAndEndsTheRun) {
    InroomFixture game;
    screens::UIInroomView::SetTOTAL_PLAY_WIN(3);
    screens::UIInroomView::SetTOTAL_PLAY_LOSE(1);
    screens::UIInroomView::SetWIN_LIEN_TIEP(2);
    screens::UIInroomView& view = game.Show(screens::UIInroomView::kClassic);
    // The arguments say that the game is over, that the player did not win, and that the result is
    // to be counted.
    view.SetChieuHet(true, false, true);
    EXPECT_EQ(screens::UIInroomView::TOTAL_PLAY_COUNT(), 1);
    EXPECT_EQ(screens::UIInroomView::TOTAL_PLAY_LOSE(), 2);
    EXPECT_EQ(screens::UIInroomView::TOTAL_PLAY_WIN(), 3);
    // A single defeat drops the run from 2 to 0, while the win total of 3 is kept.
    EXPECT_EQ(screens::UIInroomView::WIN_LIEN_TIEP(), 0);
    ASSERT_EQ(game.events.size(), 1u);
    const auto& attributes = game.events[0].second;
    EXPECT_EQ(std::get<std::string>(attributes[1].second), "False");
    EXPECT_EQ(IntAttribute(attributes, 2), 3);
    // The event carries the 1 defeat from before this game, although the stored total is already
    // 2.
    EXPECT_EQ(IntAttribute(attributes, 3), 1);
    EXPECT_EQ(IntAttribute(attributes, 4), 4);

    const screens::UIInroomView::Parts& parts = view.GetParts();
    // The icon starts at kFromDegrees, so some time must pass before its angle can be greater than
    // that.
    game.Driver().AdvanceSeconds(0.3f);
    EXPECT_TRUE(Shown(parts.loseTransf));
    EXPECT_FALSE(Shown(parts.victoryTransf));
    host::Node* icon = parts.loseTransf->FindInDescendants(screens::InroomLayout::kIcon);
    ASSERT_NE(icon, nullptr);
    EXPECT_GT(icon->LocalRotation(), screens::UILoseTransfController::kFromDegrees);
    // The result stays until the player chooses.
    game.Driver().AdvanceSeconds(10.0f);
    EXPECT_TRUE(Shown(parts.loseTransf));
    EXPECT_TRUE(Shown(parts.gameOverTransf));
    EXPECT_FALSE(Shown(parts.nextLevelBtn)) << "no next level after a defeat";
    EXPECT_EQ(game.PlayedCount(SoundConstanceId::LoseGame5a0e89f1c58a0), 1);
}

// The defeat plate's icon swings from -6 degrees to 13 and back, 0.7 seconds each way.
TEST(InroomView, TheDefeatPlateRocksFromMinusSixToThirteenDegrees) {
    InroomFixture game;
    screens::UIInroomView& view = game.Show(screens::UIInroomView::kClassic);
    view.SetChieuHet(true, false, true);
    host::Node* icon = view.GetParts().loseTransf->FindInDescendants(screens::InroomLayout::kIcon);
    ASSERT_NE(icon, nullptr);
    // Read before any frame is advanced, so the starting angle can be compared without a
    // tolerance.
    EXPECT_FLOAT_EQ(icon->LocalRotation(), -6.0f);
    float low = icon->LocalRotation();
    float high = low;
    // Two swings at 60 frames a second.
    for (int frame = 0; frame < 84; ++frame) {
        game.Driver().AdvanceFrames(1);
        low = std::min(low, icon->LocalRotation());
        high = std::max(high, icon->LocalRotation());
    }
    EXPECT_NEAR(low, -6.0f, 0.05f);
    // The peak is sampled once a frame and may fall between two samples, hence the wider
    // tolerance.
    EXPECT_NEAR(high, 13.0f, 0.2f);
    EXPECT_NEAR(icon->LocalRotation(), -6.0f, 0.2f);
}

// A draw is played, not won or lost: the event says so after its five attributes, the run of
// wins ends, the draw plate stays until the player chooses, and the next game hides it.
TEST(InroomView, ADrawCountsThePlayOnlyAndShowsTheDrawBanner) {
    InroomFixture game;
    // Values other than 0 are stored first, so that a draw which changed or cleared the wins or
    // losses would show up below.
    screens::UIInroomView::SetTOTAL_PLAY_WIN(3);
    screens::UIInroomView::SetTOTAL_PLAY_LOSE(1);
    screens::UIInroomView::SetWIN_LIEN_TIEP(2);
    screens::UIInroomView& view = game.Show(screens::UIInroomView::kClassic);
    view.SetDraw(true);
    EXPECT_TRUE(view.IsChieuHet());
    EXPECT_EQ(screens::UIInroomView::TOTAL_PLAY_COUNT(), 1);
    EXPECT_EQ(screens::UIInroomView::TOTAL_PLAY_WIN(), 3);
    EXPECT_EQ(screens::UIInroomView::TOTAL_PLAY_LOSE(), 1);
    EXPECT_EQ(screens::UIInroomView::WIN_LIEN_TIEP(), 0);
    ASSERT_EQ(game.events.size(), 1u);
    const auto& attributes = game.events[0].second;
    ASSERT_EQ(attributes.size(), 6u);
    EXPECT_EQ(IntAttribute(attributes, 0), 1);
    // IsWin is "False" for a draw just as for a defeat, so a reader of the event needs the sixth
    // attribute to tell the two apart.
    EXPECT_EQ(std::get<std::string>(attributes[1].second), "False");
    EXPECT_EQ(IntAttribute(attributes, 2), 3);
    EXPECT_EQ(IntAttribute(attributes, 3), 1);
    EXPECT_EQ(attributes[5].first, "IsDraw");
    EXPECT_EQ(std::get<std::string>(attributes[5].second), "True");
    // A draw plays neither the winning nor the losing sound.
    EXPECT_EQ(game.PlayedCount(SoundConstanceId::LoseGame5a0e89f1c58a0), 0);
    EXPECT_EQ(game.PlayedCount(SoundConstanceId::WinGame5a3ddb4b00268), 0);

    const screens::UIInroomView::Parts& parts = view.GetParts();
    EXPECT_TRUE(Shown(parts.gameOverTransf));
    EXPECT_TRUE(Shown(parts.drawTransf));
    EXPECT_FALSE(Shown(parts.victoryTransf));
    EXPECT_FALSE(Shown(parts.loseTransf));
    const host::Node* title = parts.drawTransf->FindInDescendants("Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetComponent<host::Text>()->GetText(), "Draw");
    // The plate repeats the level title of the game that was drawn.
    EXPECT_EQ(parts.drawTxt->GetText(), parts.levelTxt->GetText());
    game.Driver().AdvanceSeconds(10.0f);
    EXPECT_TRUE(Shown(parts.drawTransf));
    EXPECT_TRUE(Shown(parts.gameOverTransf));
    EXPECT_FALSE(Shown(parts.nextLevelBtn)) << "no next level after a draw";

    // An untracked draw ends the game and counts nothing.
    view.Reload();
    EXPECT_FALSE(view.IsChieuHet());
    view.SetDraw(false);
    EXPECT_TRUE(view.IsChieuHet());
    // The total is still the 1 from the first draw, and no second event has been sent.
    EXPECT_EQ(screens::UIInroomView::TOTAL_PLAY_COUNT(), 1);
    EXPECT_EQ(game.events.size(), 1u);
    EXPECT_FALSE(Shown(parts.drawTransf));
}

TEST(InroomView, UntrackedEndCountsNothing) {
    InroomFixture game;
    screens::UIInroomView& view = game.Show(screens::UIInroomView::kClassic);
    // The third argument is what turns counting off. The game still ends, but without totals, an
    // event or a result plate.
    view.SetChieuHet(true, true, false);
    EXPECT_TRUE(view.IsChieuHet());
    EXPECT_EQ(screens::UIInroomView::TOTAL_PLAY_COUNT(), 0);
    EXPECT_TRUE(game.events.empty());
    EXPECT_FALSE(Shown(view.GetParts().gameOverTransf));
}

// levelHard is the stored index of the puzzle being won, and offered tells whether the next-puzzle
// button must appear.
struct NextCase {
    int levelHard;
    bool offered;
};

class InroomNextPuzzle : public testing::TestWithParam<NextCase> {};

// Ten puzzles numbered 0 to 9: the last one is marked solved but offers nothing. The offer is
// the result's own button, never a box over it.
TEST_P(InroomNextPuzzle, OffersTheNextUnlessLast) {
    InroomFixture game;
    screens::UIInroomView::SetLEVEL_HARD(GetParam().levelHard);
    screens::UIInroomView& view = game.Show(screens::UIInroomView::kHard);
    // The win is declared directly, so no solution has to be played for these puzzles.
    view.SetChieuHet(true, true, true);
    EXPECT_TRUE(
        StoredBool::GetBool(screens::UIInroomView::HardModeKey(GetParam().levelHard), false));
    game.Driver().AdvanceSeconds(2.6f);
    EXPECT_EQ(game.YesNoBox(), nullptr);
    EXPECT_EQ(Shown(view.GetParts().nextPuzzleBtn), GetParam().offered);
}

// Index 8 is followed by 9, which exists. Index 9 would lead to 10, which is past the end of the
// list.
INSTANTIATE_TEST_SUITE_P(Puzzles, InroomNextPuzzle,
                         testing::Values(NextCase{8, true}, NextCase{9, false}));

// The next puzzle pressed after the last puzzle became the chosen one leaves the choice: there
// is no puzzle after it.
TEST(InroomView, TheNextPuzzleChecksAgainWhenPressed) {
    InroomFixture game;
    screens::UIInroomView::SetLEVEL_HARD(8);
    screens::UIInroomView& view = game.Show(screens::UIInroomView::kHard);
    view.SetChieuHet(true, true, true);
    game.Driver().AdvanceSeconds(2.6f);
    ASSERT_TRUE(Shown(view.GetParts().nextPuzzleBtn));
    // Changed after the button was offered for index 8, so the earlier check no longer holds when
    // the button's action runs. The index must stay at 9 and not become 10.
    screens::UIInroomView::SetLEVEL_HARD(9);
    view.PressNextLevel();
    EXPECT_EQ(screens::UIInroomView::LEVEL_HARD(), 9);
}

// A chosen puzzle the list does not have (as with an empty list) starts an empty board, and a
// win there offers no next puzzle.
TEST(InroomView, AMissingHardPuzzleStartsAnEmptyBoardAndOffersNothing) {
    InroomFixture game;
    screens::UIInroomView::SetLEVEL_HARD(40);
    screens::UIInroomView& view = game.Show(screens::UIInroomView::kHard);
    EXPECT_EQ(view.GetParts().levelTxt->GetText(), "Puzzle 41");
    view.SetChieuHet(true, true, true);
    game.Driver().AdvanceSeconds(2.6f);
    EXPECT_EQ(game.YesNoBox(), nullptr);
    // The win leaves the stored index alone: it is neither advanced to 41 nor brought back into
    // the list.
    EXPECT_EQ(screens::UIInroomView::LEVEL_HARD(), 40);
}

TEST(InroomView, HelpOpensTheHelpRoomSolvedOrNot) {
    for (const bool solved : {false, true}) {
        InroomFixture game;
        // The mark is stored before Show, so the help picture is already right when the game
        // appears.
        StoredBool::SetBool(screens::UIInroomView::HardModeKey(0), solved);
        screens::UIInroomView& view = game.Show(screens::UIInroomView::kHard);
        EXPECT_EQ(view.GetParts().helpImg->Sprite(),
                  screens::UIInroomView::helpSprs[solved ? 0 : 1]);
        // Usable either way, so never in the grey of a disabled button.
        EXPECT_NE(view.GetParts().helpImg->Sprite(), art::ArtNames::kButtonGray);
        std::string help(screens::InroomLayout::kSafeArea);
        help.append("/Footer/").append(screens::InroomLayout::kHelpButton);
        ASSERT_TRUE(game.Tap(help));
        // The same entry is expected on both passes, since help does not depend on the puzzle
        // being solved.
        EXPECT_TRUE(game.Logged("PressHelp_True"));
        EXPECT_FALSE(view.GetNode().ActiveInHierarchy());
    }
}

TEST(InroomView, SettingsApplyToTheirOwnGamesAndRestart) {
    InroomFixture game;
    screens::UIInroomView& view = game.Show(screens::UIInroomView::kClassic);
    // These are the puzzle settings, applied here during a Classic game. They must not reach the
    // stored puzzle index, which stays 0.
    view.OnUpdateInroomSetting1(1, 5);
    EXPECT_EQ(screens::UIInroomView::LEVEL_HARD(), 0);
    // The arguments are colour, first mover and level index. Index 2 becomes bot level 2 and is
    // shown as "Level 3".
    view.OnUpdateInroomSetting0(1, 0, 2);
    EXPECT_EQ(screens::UIInroomView::COLOR(), 1);
    EXPECT_EQ(screens::UIInroomView::TEMP_COLOR(), 1);
    EXPECT_EQ(screens::UIInroomView::LEVEL(), 2);
    EXPECT_EQ(game.Room().BotLv(), 2);
    EXPECT_EQ(view.GetParts().levelTxt->GetText(), "Level 3");
    EXPECT_TRUE(game.Logged("OnUpdateInroomSetting01_0_2"));
}

TEST(InroomView, TheLevelButtonOpensThePanelWhoseChangeRestartsTheGame) {
    InroomFixture game;
    screens::UIInroomView& view = game.Show(screens::UIInroomView::kClassic);
    xqtest::HeadlessDriver& driver = game.Driver();
    ASSERT_TRUE(driver.TapPath(view.GetParts().levelBtn->Path()));
    host::Node& panel = view.Setting0()->GetNode();
    ASSERT_TRUE(panel.ActiveInHierarchy());
    ASSERT_TRUE(driver.TapPath(panel.FindInDescendants("FirstButton")->Path()));
    ASSERT_TRUE(driver.TapPath(panel.FindInDescendants("OkButton")->Path()));
    EXPECT_FALSE(panel.ActiveInHierarchy());
    EXPECT_EQ(screens::UIInroomView::FIRST_CLASSIC(), 1);
    // With the bot now chosen to move first, a running bot turn shows that the change took effect
    // in a new game at once.
    EXPECT_TRUE(game.Room().IsBotTurnRunning());
    EXPECT_TRUE(game.Logged("OnUpdateInroomSetting00_1_4"));
}

TEST(InroomView, TheLevelPanelSaysWhereTheOnlineLevelPlaysBuiltIn) {
    // The room asks the engine service in Classic only: in Hide the online level says so.
    const std::pair<int, std::string> cases[] = {
        {screens::UIInroomView::kClassic, ""},
        {screens::UIInroomView::kHide, "Hidden Pieces: plays as level 8"},
    };
    for (const auto& [mode, note] : cases) {
        SCOPED_TRACE(mode);
        InroomFixture game;
        // Built-in levels have the indexes 0 to kBuiltInLevelCount - 1, so the count itself is the
        // index just after them, the online level.
        screens::UIInroomView::SetLEVEL(screens::UIInroomSetting0Controller::kBuiltInLevelCount);
        screens::UIInroomView& view = game.Show(mode);
        // Replaced before the panel opens, so that the note depends on the mode and not on the
        // network of the machine running the test.
        view.Setting0()->SetNetworkCheck([] { return true; });
        ASSERT_TRUE(game.Driver().TapPath(view.GetParts().levelBtn->Path()));
        EXPECT_EQ(view.Setting0()->OnlineNoteText(), note);
    }
}

// The "before" fields hold the totals as they stand just before the winning game is counted, so
// the rule sees finishedBefore + 1 games and a run of streakBefore + 1.
struct ReviewCase {
    const char* name;
    int finishedBefore;
    int losesBefore;
    int streakBefore;
    int game;
    int levelHard;
    bool reviewed;
    bool askedToday;
    bool asks;
};

class InroomReview : public testing::TestWithParam<ReviewCase> {};

// ThirdInARow passes with 5 + 1 = 6 games, 1 defeat and a run of 2 + 1 = 3. OnlyFiveGames reaches
// 4 + 1 = 5, which is not more than five. Puzzle indexes 0 to 2 are the easy ones: a third win at
// index 2 does not ask, but one at index 3 does.
TEST_P(InroomReview, DecidesOnAWin) {
    const ReviewCase& c = GetParam();
    InroomFixture game;
    screens::UIInroomView::SetTOTAL_PLAY_COUNT(c.finishedBefore);
    screens::UIInroomView::SetTOTAL_PLAY_LOSE(c.losesBefore);
    screens::UIInroomView::SetIS_REVIEW(c.reviewed);
    screens::UIInroomView::SetLEVEL_HARD(c.levelHard);
    screens::UIInroomView& view = game.Show(c.game);
    // The run and the asked-today flag are set after Show, so they hold exactly these values when
    // the win is counted, whatever starting a game does to them.
    screens::UIInroomView::SetWIN_LIEN_TIEP(c.streakBefore);
    screens::UIInroomView::SetSHOW_REVIEW_TODAY(c.askedToday);
    view.SetChieuHet(true, true, true);
    game.Driver().AdvanceFrames(2);
    EXPECT_EQ(host::StoreReview::IsOpen(game.Driver().Scene()), c.asks);
    EXPECT_EQ(game.Logged("ShowReview"), c.asks);
    // The flag becomes true when the dialog is shown, and stays true when it already was, even
    // though nothing is asked then.
    EXPECT_EQ(screens::UIInroomView::SHOW_REVIEW_TODAY(), c.asks || c.askedToday);
    // A win clears the defeats whether or not it asks, which is why a defeat total above 0 means a
    // defeat since the last win.
    EXPECT_EQ(screens::UIInroomView::TOTAL_PLAY_LOSE(), 0);
}

// With the default remote values: more than five games, a defeat since the last win, and the
// third, seventh or tenth win in a row (not the third in the first three puzzles).
INSTANTIATE_TEST_SUITE_P(
    Wins, InroomReview,
    testing::Values(ReviewCase{"ThirdInARow", 5, 1, 2, 0, 0, false, false, true},
                    ReviewCase{"SeventhInARow", 5, 1, 6, 1, 0, false, false, true},
                    ReviewCase{"TenthInARow", 5, 1, 9, 0, 0, false, false, true},
                    ReviewCase{"FourthInARow", 5, 1, 3, 0, 0, false, false, false},
                    ReviewCase{"OnlyFiveGames", 4, 1, 2, 0, 0, false, false, false},
                    ReviewCase{"NoDefeatSinceLastWin", 5, 0, 2, 0, 0, false, false, false},
                    ReviewCase{"AlreadyReviewed", 5, 1, 2, 0, 0, true, false, false},
                    ReviewCase{"AlreadyAskedToday", 5, 1, 2, 0, 0, false, true, false},
                    ReviewCase{"ThirdInAnEasyPuzzle", 5, 1, 2, 2, 2, false, false, false},
                    ReviewCase{"ThirdInAHarderPuzzle", 5, 1, 2, 2, 3, false, false, true},
                    ReviewCase{"SeventhInAnEasyPuzzle", 5, 1, 6, 2, 2, false, false, true}),
    [](const testing::TestParamInfo<ReviewCase>& info) { return info.param.name; });

TEST(InroomView, OnlyARatedReviewIsRemembered) {
    for (const bool rate : {false, true}) {
        InroomFixture game;
        game.Show(screens::UIInroomView::kClassic);
        // Called directly, so the conditions on games, defeats and wins play no part in this test.
        game.view->ShowReview();
        game.Driver().AdvanceSeconds(0.5f);
        host::Node* dialog =
            game.Driver().Scene().Root().FindInDescendants(host::StoreReview::kDialogName);
        ASSERT_NE(dialog, nullptr);
        host::Node* button = dialog->FindInDescendants(rate ? host::StoreReview::kRateName
                                                            : host::StoreReview::kLaterName);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(game.Driver().TapPath(button->Path()));
        game.Driver().AdvanceFrames(2);
        // Rating stores the reviewed flag and opens one address; choosing later does neither, so
        // the question may come again.
        EXPECT_EQ(screens::UIInroomView::IS_REVIEW(), rate);
        EXPECT_EQ(game.opened.size(), rate ? 1u : 0u);
    }
}

}  // namespace

namespace {

TEST(InroomView, TitleFollowsTheChosenLanguage) {
    InroomFixture game;
    screens::UIInroomView& view = game.Show(screens::UIInroomView::kClassic);
    Quorin::MiniLocalization::LocalizationManager::ChooseLanguage(
        static_cast<int>(Quorin::MiniLocalization::SystemLanguage::Vietnamese));
    // One frame is enough for the title to change. The game is not restarted.
    game.Driver().AdvanceFrames(1);
    const std::string title =
        screens::UIInroomView::LevelTitle(LocalizationConstanceId::level_title_txt, 5);
    // Rules out a lookup that still returns the English text, because the comparison below would
    // then pass without any translation.
    EXPECT_NE(title, "Level 5");
    EXPECT_EQ(view.GetParts().levelTxt->GetText(), title);
}

}  // namespace
