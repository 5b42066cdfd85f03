// The result of a game stays until the player chooses what comes next: play again, the next
// level or puzzle, the move list, undo (also after a defeat) or the statistics of this game
// and level, which the result adds to.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "game/GameRecord.h"
#include "room/RoomHint.h"
#include "screens/InroomLayout.h"
#include "screens/InroomStatistics.h"
#include "screens/UIMoveListPanel.h"
#include "screens/UIStatisticsPopup.h"
#include "tests/screens/InroomFixture.h"

namespace {

using inroomtest::InroomFixture;

// Red mates at once with the rook i4 to i9.
constexpr std::string_view kRedMatesInOne = "3k5/R8/9/9/9/8R/9/9/9/4K4 w";
// Whatever Red plays, a Black rook mates on Red's back rank.
constexpr std::string_view kBlackMatesNext = "3k5/9/9/P8/9/9/9/8r/r8/4K4 w";

// Null counts as hidden. A missing button therefore fails an expectation that it is shown, but
// satisfies one that it is hidden.
bool Shown(const host::Node* node) {
    return node != nullptr && node->ActiveInHierarchy();
}

// A Classic game from `fen` at the stored level.
void StartFrom(InroomFixture& game, std::string_view fen) {
    // The view has to be up first, because the record is started on it and replaces the game that
    // Show began.
    game.Show(screens::UIInroomView::kClassic);
    game::GameRecord record;
    record.Reset(std::string(fen));
    game.view->StartFromRecord(record);
    game.Driver().AdvanceFrames(2);
}

// The path of a button in the result, joined from the layout's own names so that a rename there is
// followed here.
std::string Action(std::string_view button) {
    return std::string(screens::InroomLayout::kGameOver) + "/" +
           std::string(screens::InroomLayout::kResultActions) + "/" + std::string(button);
}

// Leaves the game won and its result up. The asserts end only this helper, so after a failure the
// calling test still runs its own checks.
void WinAtOnce(InroomFixture& game) {
    StartFrom(game, kRedMatesInOne);
    // Squares are column and row, both from zero, with row 0 at the top: {8, 5} is i4 and {8, 0}
    // is i9.
    ASSERT_TRUE(game.Play({8, 5}, {8, 0}));
    ASSERT_TRUE(game.Settle());
    ASSERT_TRUE(game.view->IsChieuHet());
}

// Red spends its move on the pawn, a6 to a7. Black's rook on a1 already covers the row in front of
// Red's king, so the other rook mates from i2 to i0. Settle covers the bot's answer, which leaves
// two moves in the record.
void LoseNext(InroomFixture& game) {
    StartFrom(game, kBlackMatesNext);
    ASSERT_TRUE(game.Play({0, 3}, {0, 2}));
    ASSERT_TRUE(game.Settle());
    ASSERT_TRUE(game.view->IsChieuHet());
}

TEST(InroomResult, AWinStaysWithItsChoicesAndNextLevelPlaysTheLevelAbove) {
    InroomFixture game;
    // Set before the game starts, because the game is played and counted at the stored level.
    screens::UIInroomView::SetLEVEL(2);
    WinAtOnce(game);
    const screens::UIInroomView::Parts& parts = game.view->GetParts();
    // Ten seconds without input: a result that closed by itself would be gone by now.
    game.Driver().AdvanceSeconds(10.0f);
    EXPECT_TRUE(Shown(parts.victoryTransf));
    for (const host::Node* button : {parts.playAgainBtn, parts.nextLevelBtn, parts.reviewBtn,
                                     parts.resultUndoBtn, parts.statisticsBtn})
        EXPECT_TRUE(Shown(button)) << (button != nullptr ? button->Name() : "missing");
    // The next puzzle belongs to another kind of game, so a Classic win offers only the next
    // level.
    EXPECT_FALSE(Shown(parts.nextPuzzleBtn));

    // Asked for at level 2, the level just played, before the button below moves the stored level
    // on. A first win makes games, wins and run 1 each.
    const LevelRecord record =
        screens::InroomStatistics::RecordOf(screens::UIInroomView::kClassic, 2);
    EXPECT_EQ(record.games, 1);
    EXPECT_EQ(record.wins, 1);
    EXPECT_EQ(record.run, 1);

    ASSERT_TRUE(game.Tap(Action(screens::InroomLayout::kNextLevelButton)));
    game.Driver().AdvanceFrames(2);
    // The stored level and the room's bot must move together, here both from 2 to 3.
    EXPECT_EQ(screens::UIInroomView::LEVEL(), 3);
    EXPECT_EQ(game.Room().BotLv(), 3);
    EXPECT_FALSE(game.view->IsChieuHet());
    EXPECT_FALSE(Shown(parts.gameOverTransf));
    // Nine characters are Black's back row in the opening position. The mating position must not
    // be carried over, unlike with play again.
    EXPECT_EQ(game.Room().Record().StartFen().substr(0, 9), "rnbakabnr") << "a fresh game";
    EXPECT_TRUE(game.Logged("PressNextLevel_3"));
}

TEST(InroomResult, UndoAfterADefeatTakesBackTheMateAndTheGameCountsOnce) {
    InroomFixture game;
    LoseNext(game);
    const screens::UIInroomView::Parts& parts = game.view->GetParts();
    EXPECT_TRUE(Shown(parts.loseTransf));
    // Only a win opens the way to the level above.
    EXPECT_FALSE(Shown(parts.nextLevelBtn));
    EXPECT_EQ(screens::UIInroomView::TOTAL_PLAY_COUNT(), 1);

    ASSERT_TRUE(game.Tap(Action(screens::InroomLayout::kResultUndoButton)));
    game.Driver().AdvanceFrames(2);
    EXPECT_FALSE(game.view->IsChieuHet());
    EXPECT_FALSE(game.Room().IsGameOver());
    // One undo takes back two moves, Black's mate and Red's pawn step before it, so nothing is
    // left in the record.
    EXPECT_TRUE(game.Room().Record().Empty());
    EXPECT_FALSE(Shown(parts.gameOverTransf));
    EXPECT_EQ(game.view->UndoCount(), 1);

    // The same defeat again is not a second game.
    ASSERT_TRUE(game.Play({0, 3}, {0, 2}));
    ASSERT_TRUE(game.Settle());
    EXPECT_TRUE(game.view->IsChieuHet());
    EXPECT_TRUE(Shown(parts.loseTransf));
    // The total was already 1 after the first defeat and has to stay there, although the game has
    // now ended twice.
    EXPECT_EQ(screens::UIInroomView::TOTAL_PLAY_COUNT(), 1);
    // The level's own record is checked beside the total. This test sets no level, so it asks for
    // the stored one.
    EXPECT_EQ(screens::InroomStatistics::RecordOf(screens::UIInroomView::kClassic,
                                                  screens::UIInroomView::LEVEL())
                  .games,
              1);

    // The footer's undo acts after the end too.
    ASSERT_TRUE(game.Tap(std::string(screens::InroomLayout::kSafeArea) + "/" +
                         std::string(screens::InroomLayout::kFooter) + "/" +
                         std::string(screens::InroomLayout::kUndoButton)));
    EXPECT_FALSE(game.view->IsChieuHet());
}

TEST(InroomResult, ReviewOpensTheMovesAndTheResultComesBackAfter) {
    InroomFixture game;
    LoseNext(game);
    const screens::UIInroomView::Parts& parts = game.view->GetParts();
    ASSERT_TRUE(game.Tap(Action(screens::InroomLayout::kReviewButton)));
    game.Driver().AdvanceFrames(2);
    ASSERT_TRUE(game.view->MoveList()->IsShown());
    // The result steps aside while the list is open; it is hidden, not ended, and closing the list
    // brings it back.
    EXPECT_FALSE(Shown(parts.gameOverTransf));
    // The pawn's step and the mate that answered it.
    EXPECT_EQ(game.view->MoveList()->WrittenMoves().size(), 2u);
    game.view->MoveList()->PressClose();
    game.Driver().AdvanceFrames(2);
    EXPECT_TRUE(Shown(parts.gameOverTransf));
    EXPECT_TRUE(Shown(parts.loseTransf));
}

TEST(InroomResult, PlayAgainStartsTheSameGameOver) {
    InroomFixture game;
    WinAtOnce(game);
    ASSERT_TRUE(game.Tap(Action(screens::InroomLayout::kPlayAgainButton)));
    game.Driver().AdvanceFrames(2);
    EXPECT_FALSE(game.view->IsChieuHet());
    EXPECT_FALSE(Shown(game.view->GetParts().gameOverTransf));
    EXPECT_TRUE(game.Room().Record().Empty());
    // Play again goes back to the position this game started from, not to the opening, with the
    // side to move included.
    EXPECT_EQ(game.Room().Record().StartFen(), std::string(kRedMatesInOne));
}

// The statistics of the game and level just played open over the result; the back key closes
// them and leaves the result.
TEST(InroomResult, StatisticsShowThisGameAndLevel) {
    InroomFixture game;
    // The popup has to take its level from the game just played, so the level is set before that
    // game starts.
    screens::UIInroomView::SetLEVEL(5);
    WinAtOnce(game);
    ASSERT_TRUE(game.Tap(Action(screens::InroomLayout::kStatisticsButton)));
    game.Driver().AdvanceSeconds(0.5f);
    auto* popup = game.TopPopup<screens::UIStatisticsPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Game(), screens::UIInroomView::kClassic);
    EXPECT_EQ(popup->Level(), 5);
    const auto rows = popup->Rows();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0], (std::pair<std::string, std::string>{"Games played", "1"}));
    EXPECT_EQ(rows[1], (std::pair<std::string, std::string>{"Wins", "1"}));
    // Called directly in place of the back key. Only the popup may go; the plate under it must
    // still be shown.
    popup->OnCustomForceClose();
    game.Driver().AdvanceSeconds(0.5f);
    EXPECT_EQ(game.TopPopup<screens::UIStatisticsPopup>(), nullptr);
    EXPECT_TRUE(Shown(game.view->GetParts().victoryTransf));
}

}  // namespace
