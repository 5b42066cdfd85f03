// Pictures of a result with its choices and of the statistics over it, in each language at the
// full and at a small window, for a person to look at; each also checks what is on top.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>

#include "game/GameRecord.h"
#include "localization/LocalizationManager.h"
#include "localization/SystemLanguage.h"
#include "screens/InroomLayout.h"
#include "screens/UIStatisticsPopup.h"
#include "tests/screens/InroomFixture.h"

namespace {

using inroomtest::InroomFixture;
using Quorin::MiniLocalization::SystemLanguage;

// One way of drawing the screen: a language and a window size. The tag goes into the picture's
// file name and, with the width, into the test's name.
struct Look {
    SystemLanguage language;
    const char* tag;
    int width;
    int height;
};

class InroomResultScreenshot : public testing::TestWithParam<Look> {
  protected:
    // Joins what is pictured with the look, as in result_win_en_720x1280, so looks do not
    // overwrite each other's files. A failed assert here ends only this helper; the test that
    // called it runs on.
    void Save(InroomFixture& game, const std::string& name) {
        const std::string file = name + "_" + GetParam().tag + "_" +
                                 std::to_string(GetParam().width) + "x" +
                                 std::to_string(GetParam().height);
        const std::filesystem::path path = game.Driver().SaveScreenshot(file);
        ASSERT_FALSE(path.empty()) << game.Driver().Messages();
    }
};

// A null node counts as hidden, so a part that was not built fails the check instead of crashing
// the test.
bool Shown(const host::Node* node) {
    return node != nullptr && node->ActiveInHierarchy();
}

TEST_P(InroomResultScreenshot, AWinWithItsChoicesThenTheStatistics) {
    InroomFixture game(true, GetParam().width, GetParam().height);
    if (!game.Driver().HasVideo()) GTEST_SKIP() << game.Driver().Messages();
    // Chosen before the screen is shown, so no reload is needed to bring the texts into the
    // language.
    Quorin::MiniLocalization::LocalizationManager::ChooseLanguage(
        static_cast<int>(GetParam().language));
    game.Show(screens::UIInroomView::kClassic);
    game::GameRecord record;
    // Red's rook on a8 covers the row below Black's king. The rook on i4, which is {8, 5} with
    // rows counted from the top, goes to {8, 0} and gives check along the top row, which is mate.
    record.Reset("3k5/R8/9/9/9/8R/9/9/9/4K4 w");
    game.view->StartFromRecord(record);
    // The start's "Your move!" banner has gone.
    game.Driver().AdvanceSeconds(2.0f);
    ASSERT_TRUE(game.Play({8, 5}, {8, 0}));
    game.Driver().AdvanceSeconds(1.0f);
    const screens::UIInroomView::Parts& parts = game.view->GetParts();
    ASSERT_TRUE(Shown(parts.victoryTransf));
    ASSERT_TRUE(Shown(parts.nextLevelBtn));
    // The choices sit below the plate and above the footer, inside the screen.
    const host::Rect plate = parts.victoryTransf->WorldRect();
    const host::Rect lowest = parts.reviewBtn->WorldRect();
    // World y grows upwards, so a top edge that is less than the plate's bottom edge lies below
    // the plate.
    EXPECT_LT(parts.playAgainBtn->WorldRect().Max().y, plate.Min().y);
    EXPECT_GT(lowest.Min().y, parts.reloadBtn->WorldRect().Max().y);
    // The reload button's left edge serves as the screen's margin, with one unit of slack.
    EXPECT_GE(lowest.Min().x, parts.reloadBtn->WorldRect().Min().x - 1.0f);
    Save(game, "result_win");

    ASSERT_TRUE(game.Tap("GameOver/Actions/StatisticsButton"));
    game.Driver().AdvanceSeconds(0.6f);
    ASSERT_NE(game.TopPopup<screens::UIStatisticsPopup>(), nullptr);
    Save(game, "statistics");
}

// The small window is exactly half the full one each way, so the proportions stay the same and
// only the room for text shrinks.
INSTANTIATE_TEST_SUITE_P(Looks, InroomResultScreenshot,
                         testing::Values(Look{SystemLanguage::English, "en", 720, 1280},
                                         Look{SystemLanguage::Vietnamese, "vi", 720, 1280},
                                         Look{SystemLanguage::ChineseSimplified, "zhs", 360, 640},
                                         Look{SystemLanguage::ChineseTraditional, "zht", 720, 1280},
                                         Look{SystemLanguage::English, "en", 360, 640}),
                         [](const auto& info) {
                             // Test names must be unique: the tag alone would give "en" twice,
                             // while the width makes them en_720 and en_360.
                             return std::string(info.param.tag) + "_" +
                                    std::to_string(info.param.width);
                         });

}  // namespace
