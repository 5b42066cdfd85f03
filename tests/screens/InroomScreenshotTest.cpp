#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "localization/LocalizationManager.h"
#include "localization/SystemLanguage.h"

#include "tests/screens/InroomFixture.h"

namespace {

using inroomtest::InroomFixture;

// A game screen that draws; the test is skipped where there is no renderer.
class InroomScreenshot : public testing::Test {
  protected:
    InroomFixture game{true};

    void SetUp() override {
        if (!game.Driver().HasVideo()) GTEST_SKIP() << game.Driver().Messages();
    }

    void Save(const std::string& name) {
        // An empty path means the save failed, so it is asserted before file_size, which throws
        // for a missing file.
        const std::filesystem::path path = game.Driver().SaveScreenshot(name);
        ASSERT_FALSE(path.empty()) << game.Driver().Messages();
        EXPECT_GT(std::filesystem::file_size(path), 0u);
    }
};

TEST_F(InroomScreenshot, ClassicAtTheStart) {
    game.Show(screens::UIInroomView::kClassic);
    game.Driver().AdvanceSeconds(0.5f);
    Save("inroom_classic");
}

TEST_F(InroomScreenshot, VictoryBanner) {
    game.Show(screens::UIInroomView::kHard);
    ASSERT_TRUE(game.Play({8, 5}, {8, 0}));
    game.Driver().AdvanceSeconds(2.0f);
    ASSERT_TRUE(game.view->IsChieuHet());
    Save("inroom_result_win");
}

struct Look {
    Quorin::MiniLocalization::SystemLanguage language;
    const char* tag;
    int width;
    int height;
};

class InroomLooks : public testing::TestWithParam<Look> {};

// The moments of a game whose look changed, in two languages at two sizes: the turn banner
// below the board, the bot thinking beside its side with the board in view, a check shown
// beside the board with the king ringed, the hint choice explained, the level change asking
// first, and the defeat plate at the far end of its swing.
TEST_P(InroomLooks, TurnThinkingCheckHintLevelAndDefeat) {
    const Look& look = GetParam();
    InroomFixture game{true, look.width, look.height};
    if (!game.Driver().HasVideo()) GTEST_SKIP() << game.Driver().Messages();
    const std::string suffix = std::string("_") + look.tag + "_" + std::to_string(look.width);
    const auto save = [&game, &suffix](const std::string& name) {
        const std::filesystem::path path = game.Driver().SaveScreenshot(name + suffix);
        ASSERT_FALSE(path.empty()) << game.Driver().Messages();
    };
    screens::UIInroomView& view = game.Show(screens::UIInroomView::kClassic);
    Quorin::MiniLocalization::LocalizationManager::ChooseLanguage(static_cast<int>(look.language));
    view.Reload();
    game.Driver().AdvanceSeconds(0.5f);
    ASSERT_NE(game.Banner(), "");
    save("look_turn_banner");

    ASSERT_TRUE(game.Play({7, 7}, {4, 7}));
    game.Driver().AdvanceSeconds(0.1f);
    ASSERT_TRUE(game.Room().IsBotTurnRunning());
    ASSERT_TRUE(game.Room().Scene().uiLoadingController.Get()->GetNode().ActiveInHierarchy());
    save("look_bot_thinking");
    game.Room().StopBotTurn();

    // The level panel's change after a move asks first.
    ASSERT_TRUE(game.Driver().TapPath(view.GetParts().levelBtn->Path()));
    host::Node& panel = view.Setting0()->GetNode();
    ASSERT_TRUE(game.Driver().TapPath(panel.FindInDescendants("FirstButton")->Path()));
    ASSERT_TRUE(game.Driver().TapPath(panel.FindInDescendants("OkButton")->Path()));
    game.Driver().AdvanceSeconds(0.5f);
    ASSERT_NE(game.YesNoBox(), nullptr);
    save("look_level_asks");
    game.ui.manager->HideAllPopup();
    game.Driver().AdvanceSeconds(0.5f);

    view.PressHintLevel();
    game.Driver().AdvanceSeconds(0.3f);
    ASSERT_NE(game.Banner(), "");
    save("look_hint_choice");
    game.Driver().AdvanceSeconds(2.0f);

    // Red's rook gives check along the top rank; Black's king is ringed.
    std::vector<std::unique_ptr<board::Chess>> pieces;
    for (const auto& [id, x, y] : {std::tuple{-17, 4, 9}, {17, 3, 0}, {-1, 0, 9}, {1, 8, 0}})
        pieces.push_back(std::make_unique<board::Chess>(id, board::CustomVector2{x, y}, true));
    game.Room().NewGame(board::ChineseChessMode::Classic, std::move(pieces), {}, board::Team::Red,
                        {}, false, std::nullopt, 0);
    game.Driver().AdvanceSeconds(2.0f);
    ASSERT_TRUE(game.Play({0, 9}, {0, 0}));
    game.Driver().AdvanceSeconds(0.2f);
    ASSERT_TRUE(game.Room().Scene().chieuTuongTransf.Get()->ActiveInHierarchy());
    ASSERT_TRUE(game.Room().Scene().checkMarkTransf.Get()->ActiveInHierarchy());
    save("look_check");

    view.SetChieuHet(true, false, true);
    game.Driver().AdvanceSeconds(0.7f);
    ASSERT_TRUE(view.GetParts().loseTransf->ActiveInHierarchy());
    save("look_defeat");
}

INSTANTIATE_TEST_SUITE_P(
    LanguagesAndSizes, InroomLooks,
    testing::Values(
        Look{Quorin::MiniLocalization::SystemLanguage::English, "en", 720, 1280},
        Look{Quorin::MiniLocalization::SystemLanguage::Vietnamese, "vi", 360, 640},
        Look{Quorin::MiniLocalization::SystemLanguage::ChineseSimplified, "zh", 720, 1280},
        Look{Quorin::MiniLocalization::SystemLanguage::ChineseTraditional, "tw", 360, 640}),
    [](const auto& info) { return std::string(info.param.tag); });

}  // namespace
