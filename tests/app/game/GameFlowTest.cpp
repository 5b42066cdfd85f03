// The game as a player meets it: the first start asks for the language, the menu opens a
// Classic game, a move is answered by the bot, the settings open over the board, and leaving
// after a move asks first. A screenshot of each step goes to the screenshot folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/game/FirstScene.h"
#include "app/game/GameScreens.h"
#include "app/game/PageProbe.h"
#include "room/ChessController.h"
#include "room/ChineseChessRoomPopup.h"
#include "room/DebugController.h"
#include "screens/UIInroomView.h"
#include "services/AnalyticsManager.h"
#include "tests/app/game/FrameworkTestSupport.h"
#include "ui/UIManager.h"
#include "ui/UIYesNoMessageBoxPopup.h"

namespace frameworktest {
namespace {

using Quorin::MiniPopup::UIManager;

class GameFlow : public FirstSceneTest {
  protected:
    void StartGame() {
        app::game::FirstSceneSetup setup;
        setup.assetFolder = XQ_ASSET_DIR;
        setup.deviceId = [] { return std::string(kDeviceId); };
        app::game::GameScreens::AddTo(setup, {[this] { ++quits; },
                                              [this](std::string_view text) {
                                                  clipboard = text;
                                                  return true;
                                              },
                                              [](std::string_view) { return true; }});
        auto built = app::game::FirstScene::Build(driver.Scene().Root(), driver.Audio(), setup);
        ASSERT_TRUE(built) << built.Error();
        made = built.Value();
    }
    // Taps the first node of this name below a screen or popup.
    bool TapIn(std::string_view screen, std::string_view name) {
        host::Node* top = driver.Find("Screens/" + std::string(screen));
        host::Node* node = top != nullptr ? top->FindInDescendants(name) : nullptr;
        return node != nullptr && driver.TapPath(node->Path());
    }
    bool IsShown(std::string_view screen) {
        host::Node* node = driver.Find("Screens/" + std::string(screen));
        return node != nullptr && node->ActiveInHierarchy();
    }
    void Screenshot(std::string_view name) {
        if (driver.HasVideo()) {
            EXPECT_FALSE(driver.SaveScreenshot(name).empty()) << name;
        }
    }
    room::ChineseChessRoomPopup* Room() {
        auto* view = UIManager::GetView<screens::UIInroomView>("UIInroomView");
        return view != nullptr ? view->Room() : nullptr;
    }
    bool TapSquare(board::CustomVector2 square) {
        for (room::ChessController* piece : Room()->ChessControllers()) {
            if (piece->Item() != nullptr && piece->GetNode().ActiveSelf() &&
                piece->Item()->currentPosition == square)
                return driver.TapPath(piece->GetNode().Path());
        }
        for (room::DebugController* marker : Room()->DebugControllers()) {
            if (marker->GetNode().ActiveSelf() && marker->Item() == square)
                return driver.TapPath(marker->GetNode().Path());
        }
        return false;
    }
    bool WaitForBot() {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        driver.AdvanceSeconds(0.3f);
        while (Room()->IsBotTurnRunning() || Room()->IsMoving()) {
            if (std::chrono::steady_clock::now() > end) return false;
            driver.AdvanceFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        driver.AdvanceSeconds(0.3f);
        return true;
    }
    bool Logged(std::string_view eventName, std::string_view content) const {
        for (const AnalyticsEvent& event : made.analytics->Events()) {
            if (event.name == eventName && !event.parameters.empty() &&
                std::get<std::string>(event.parameters[0].second) == content)
                return true;
        }
        return false;
    }

    int quits = 0;
    std::string clipboard;
};

constexpr std::string_view kLevelChoiceOk =
    "Screens/UIInroomView/UIInroomSetting0Controller/Panel/OkButton";

TEST_F(GameFlow, FromTheFirstStartToAGameAndBack) {
    StartGame();
    RunSplash();
    ASSERT_TRUE(IsShown("UIChooseLanguagePopup"));
    Screenshot("game_first_start_language");
    ASSERT_TRUE(TapIn("UIChooseLanguagePopup", "OkButton"));
    driver.AdvanceSeconds(1.0f);
    EXPECT_FALSE(IsShown("UIChooseLanguagePopup"));
    ASSERT_TRUE(IsShown("UIMainScreenView"));
    Screenshot("game_main_menu");

    ASSERT_TRUE(TapIn("UIMainScreenView", "ClassicButton"));
    driver.AdvanceSeconds(1.0f);
    ASSERT_TRUE(IsShown("UIInroomView"));
    ASSERT_NE(Room(), nullptr);
    EXPECT_EQ(Room()->BotLv(), 4);
    // A new player's first game opens with the level choice; its OK keeps the level.
    Screenshot("game_classic_level_choice");
    ASSERT_TRUE(driver.TapPath(kLevelChoiceOk));
    driver.AdvanceSeconds(0.5f);
    EXPECT_EQ(Room()->BotLv(), 4);
    Screenshot("game_classic_start");
    ASSERT_TRUE(TapSquare({7, 7}));
    ASSERT_TRUE(TapSquare({4, 7}));
    ASSERT_TRUE(WaitForBot());
    EXPECT_EQ(Room()->LastMoveLst().size(), 2u);
    EXPECT_EQ(Room()->CurrentTeam(), board::Team::Red);
    Screenshot("game_classic_after_bot");

    ASSERT_TRUE(TapIn("UIInroomView", "SettingButton"));
    driver.AdvanceSeconds(1.0f);
    ASSERT_TRUE(IsShown("UISettingPopup"));
    Screenshot("game_settings_over_board");
    BackKey();
    driver.AdvanceSeconds(1.0f);
    EXPECT_FALSE(IsShown("UISettingPopup"));

    // Leaving after a move asks first; yes goes back to the menu.
    BackKey();
    driver.AdvanceSeconds(0.5f);
    const auto stack = made.ui.manager->PopupStack();
    ASSERT_FALSE(stack.empty());
    auto* box = dynamic_cast<UIYesNoMessageBoxPopup*>(stack.back());
    ASSERT_NE(box, nullptr);
    Screenshot("game_leave_confirmation");
    box->PressOk();
    driver.AdvanceSeconds(1.0f);
    EXPECT_TRUE(IsShown("UIMainScreenView"));
    EXPECT_FALSE(IsShown("UIInroomView"));
    EXPECT_TRUE(Logged("UIMainScreenView", "PressClassic"));
    EXPECT_TRUE(Logged("UIChooseLanguagePopup", "PressOk_English"));
    // The back key on the menu asks first; yes quits.
    BackKey();
    driver.AdvanceSeconds(0.5f);
    EXPECT_EQ(quits, 0);
    const auto asked = made.ui.manager->PopupStack();
    ASSERT_FALSE(asked.empty());
    auto* quit = dynamic_cast<UIYesNoMessageBoxPopup*>(asked.back());
    ASSERT_NE(quit, nullptr);
    Screenshot("game_quit_confirmation");
    quit->PressOk();
    EXPECT_EQ(quits, 1);
}

// The browser page's probe reads the same game: the screens shown, the board's position, and
// where a node, a piece and a move marker are in the window.
TEST_F(GameFlow, PageProbeReportsTheScreensThePositionAndWhereToTap) {
    StartGame();
    RunSplash();
    const app::game::PageProbe probe(driver.Scene());
    auto state = nlohmann::json::parse(probe.StateJson());
    EXPECT_EQ(state["fen"], "");
    EXPECT_NE(std::find(state["shown"].begin(), state["shown"].end(), "UIChooseLanguagePopup"),
              state["shown"].end());
    // A rectangle names window pixels: its centre maps back to the node's centre.
    const host::Node* ok =
        driver.Find("Screens/UIChooseLanguagePopup")->FindInDescendants("OkButton");
    ASSERT_NE(ok, nullptr);
    const auto rect = nlohmann::json::parse(probe.RectJson("find:OkButton"));
    ASSERT_TRUE(rect.is_object());
    const host::Vector2 centre = driver.Scene().GetScreen().WindowToLogical(
        {rect["x"].get<float>() + rect["width"].get<float>() / 2,
         rect["y"].get<float>() + rect["height"].get<float>() / 2});
    EXPECT_NEAR(centre.x, ok->WorldRect().Center().x, 0.5f);
    EXPECT_NEAR(centre.y, ok->WorldRect().Center().y, 0.5f);
    // The same node by its path below the scene's root.
    const std::string path = ok->Path().substr(ok->Path().find('/') + 1);
    EXPECT_EQ(probe.RectJson("node:" + path), rect.dump());
    for (const char* missing : {"find:NoSuchNode", "node:Screens/None", "piece:h2", "bogus", ""})
        EXPECT_EQ(probe.RectJson(missing), "null") << missing;

    ASSERT_TRUE(TapIn("UIChooseLanguagePopup", "OkButton"));
    driver.AdvanceSeconds(1.0f);
    ASSERT_TRUE(TapIn("UIMainScreenView", "ClassicButton"));
    driver.AdvanceSeconds(1.0f);
    // A new player's first game opens with the level choice; its OK keeps the level.
    ASSERT_TRUE(driver.TapPath(kLevelChoiceOk));
    driver.AdvanceSeconds(0.5f);
    state = nlohmann::json::parse(probe.StateJson());
    EXPECT_EQ(state["fen"], Room()->BoardFen());
    EXPECT_EQ(state["moves"], 0);
    EXPECT_NE(probe.RectJson("piece:h2"), "null");
    EXPECT_EQ(probe.RectJson("piece:h5"), "null") << "no piece there";
    EXPECT_EQ(probe.RectJson("marker:e2"), "null") << "no piece is selected";
    ASSERT_TRUE(TapSquare({7, 7}));
    EXPECT_NE(probe.RectJson("marker:e2"), "null");
}

}  // namespace
}  // namespace frameworktest
