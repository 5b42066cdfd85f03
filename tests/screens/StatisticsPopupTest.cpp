// The statistics popup: the figures of the game and level asked for, the tabs and level
// arrows that switch them, the puzzles solved, and the close button.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "config/PlayerSettings.h"
#include "config/PreferenceStores.h"
#include "screens/InroomStatistics.h"
#include "screens/UIStatisticsPopup.h"
#include "tests/screens/InroomFixture.h"
#include "ui/UIManager.h"
#include "ui/UIPopupConstanceId.h"

namespace {

using inroomtest::InroomFixture;
using Outcome = LevelStatistics::Outcome;
using Rows = std::vector<std::pair<std::string, std::string>>;

// Takes the arguments by value and moves them on, so a caller can pass a temporary or keep its own
// copy. The result is the popup on top after the opening animation, and nullptr if that is not the
// statistics popup, which is why callers assert on it first.
screens::UIStatisticsPopup* Open(InroomFixture& game,
                                 Quorin::MiniPopup::Core::InstantiateData data) {
    Quorin::MiniPopup::UIManager::ShowPopup(
        Quorin::MiniPopup::UIPopupConstanceId::UIStatisticsPopup, std::move(data));
    game.Driver().AdvanceSeconds(0.5f);
    return game.TopPopup<screens::UIStatisticsPopup>();
}

// The path of a node inside the popup's panel.
std::string InPanel(const screens::UIStatisticsPopup& popup, std::string_view path) {
    return popup.GetNode().Path() + "/Panel/" + std::string(path);
}

// Waits even after a failed tap, then returns whether the tap hit.
bool TapPopup(InroomFixture& game, const screens::UIStatisticsPopup& popup, std::string_view path) {
    const bool tapped = game.Driver().TapPath(InPanel(popup, path));
    game.Driver().AdvanceSeconds(0.3f);
    return tapped;
}

TEST(StatisticsPopup, ShowsTheLevelAskedForAndSwitchesLevelsAndGames) {
    InroomFixture game;
    // The order decides the streaks: two wins, then a loss that ends the run, a draw, and one last
    // win. That gives a best streak of 2, a current one of 1, and 3 wins in 5 games, or 60%.
    for (Outcome outcome : {Outcome::Win, Outcome::Win, Outcome::Loss, Outcome::Draw, Outcome::Win})
        screens::InroomStatistics::CountResult(0, 3, outcome);
    // A single loss in another game, one level higher, is found later through the tab.
    screens::InroomStatistics::CountResult(1, 4, Outcome::Loss);
    // The arguments are the game and its level. Levels count from 0 inside and from 1 on screen,
    // so level 3 reads "Level 4".
    screens::UIStatisticsPopup* popup = Open(game, {0, 3});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Rows(), (Rows{{"Games played", "5"},
                                   {"Wins", "3"},
                                   {"Losses", "1"},
                                   {"Draws", "1"},
                                   {"Win rate", "60%"},
                                   {"Current winning streak", "1"},
                                   {"Best winning streak", "2"}}));
    // Looked up once and read again after the arrow is tapped, so the popup has to update this
    // same text.
    auto* level = game.Driver().Widget<host::Text>(InPanel(*popup, "LevelRow/Text"));
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->GetText(), "Level 4");

    // The level above has no game yet: no share to show.
    ASSERT_TRUE(TapPopup(game, *popup, "LevelRow/NextLevel"));
    EXPECT_EQ(popup->Level(), 4);
    EXPECT_EQ(level->GetText(), "Level 5");
    EXPECT_EQ(popup->Rows()[0].second, "0");
    // Row 4 is the win rate. With 0 games there is nothing to divide by, so a dash stands in its
    // place.
    EXPECT_EQ(popup->Rows()[4].second, "-");

    ASSERT_TRUE(TapPopup(game, *popup, "Tabs/Tab1"));
    EXPECT_EQ(popup->Game(), 1);
    // The tab changes the game and keeps level 4, which is where the loss for game 1 was counted.
    EXPECT_EQ(popup->Rows()[2], (std::pair<std::string, std::string>{"Losses", "1"}));

    ASSERT_TRUE(TapPopup(game, *popup, "CloseButton"));
    // Once closed it is no longer the top popup, so the pointer held above must not be used after
    // this.
    EXPECT_EQ(game.TopPopup<screens::UIStatisticsPopup>(), nullptr);
    EXPECT_NE(std::find(game.logs.begin(), game.logs.end(), "UIStatisticsPopup:PressClose"),
              game.logs.end());
}

TEST(StatisticsPopup, ThePuzzlesShowHowManyAreSolvedAndNoLevel) {
    InroomFixture game;
    PlayerSettings& settings = PreferenceStores::Player();
    // Two of the ten puzzles are marked, and not side by side, so the "2 / 10" below has to come
    // from counting the marks.
    settings.SetHardSolved(0, true);
    settings.SetHardSolved(4, true);
    // Counted at level 0 while the popup is opened with 7. The figures appear all the same, so the
    // level plays no part for puzzles.
    screens::InroomStatistics::CountResult(2, 0, Outcome::Win);
    screens::UIStatisticsPopup* popup = Open(game, {2, 7});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Rows(), (Rows{{"Puzzles solved", "2 / 10"},
                                   {"Games played", "1"},
                                   {"Wins", "1"},
                                   {"Current winning streak", "1"},
                                   {"Best winning streak", "1"}}));
    EXPECT_EQ(game.Driver().Find(InPanel(*popup, "LevelRow"))->ActiveSelf(), false);
    // Rows are numbered from 0, so Row5 is the sixth. Puzzles fill only five rows, and the ones
    // left over have to be hidden.
    EXPECT_FALSE(game.Driver().Find(InPanel(*popup, "Rows/Row5"))->ActiveSelf());
}

// Arguments of the wrong shape or out of range open Classic at the stored level.
TEST(StatisticsPopup, BadArgumentsOpenClassicAtTheStoredLevel) {
    InroomFixture game;
    // Differs from the default of 4, so the check below proves that the stored level was read.
    screens::UIInroomView::SetLEVEL(6);
    // No arguments, one where two are needed, and two of the wrong types.
    for (const Quorin::MiniPopup::Core::InstantiateData& data :
         {Quorin::MiniPopup::Core::InstantiateData{}, Quorin::MiniPopup::Core::InstantiateData{7},
          Quorin::MiniPopup::Core::InstantiateData{std::string("x"), true}}) {
        screens::UIStatisticsPopup* popup = Open(game, data);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->Game(), 0);
        EXPECT_EQ(popup->Level(), 6);
        // Closed and waited out in each round, so that the next Open starts without a popup on
        // screen.
        popup->PressClose();
        game.Driver().AdvanceSeconds(0.5f);
    }
}

}  // namespace
