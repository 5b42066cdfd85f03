#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/GameManager.h"
#include "config/RemoteValues.h"
#include "host/audio/PlayedClip.h"
#include "room/ChineseChessRoomPopup.h"
#include "screens/UIHelpRoomView.h"
#include "screens/UIInroomView.h"
#include "screens/UIMainScreenView.h"
#include "sound/SoundManager.h"
#include "tests/support/GameManagers.h"
#include "tests/support/InstalledStores.h"
#include "tests/support/driver/HeadlessDriver.h"
#include "ui/StandardUI.h"
#include "ui/UIManager.h"
#include "ui/UIViewConstanceId.h"
#include "ui/UIYesNoMessageBoxPopup.h"

namespace helproomtest {

inline constexpr std::string_view kOpening =
    "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR";

// The puzzles of the tests, numbered 0 to 9, as the remote pack gives them.
enum Puzzle {
    kKingsOnly = 0,    // two kings, one king move
    kThirdRook = 1,    // a third Red rook in the first field
    kTwoMoves = 2,     // the opening, b2e2 then h9g7
    kCapture = 3,      // the opening, four moves, the third takes a pawn
    kEmptyHelp = 4,    // no solution text at all
    kEmptyOrigin = 5,  // the second move starts on an empty square
    kWrongSide = 6,    // the second move moves a Red piece on Black's turn
    kIllegal = 7,      // the second move is a cannon capture without a screen
    kShortMove = 8,    // the second move has two characters
    kLast = 9,         // the opening, one move
};

inline std::string PuzzleText(int id) {
    const std::string opening(kOpening);
    switch (id) {
        case kKingsOnly:
            return "4k4/9/9/9/9/9/9/9/9/4K4 w - e0d0";
        case kThirdRook:
            return "3k5/9/9/9/9/9/9/9/9/RRR1K4 w - a0a1";
        case kTwoMoves:
            return opening + " w - b2e2 h9g7";
        case kCapture:
            return opening + " w - h2e2 h9g7 e2e6 b9c7";
        case kEmptyHelp:
            return opening + " w -";
        case kEmptyOrigin:
            return opening + " w - h2e2 a5a4";
        case kWrongSide:
            return opening + " w - h2e2 a0a1";
        case kIllegal:
            return opening + " w - h2e2 h7h0";
        case kShortMove:
            return opening + " w - h2e2 b2";
        default:
            return opening + " w - h2e2";
    }
}

class PuzzlePack : public Config::RemoteValues {
  public:
    std::vector<std::string> KeysByPrefix(std::string_view prefix) const override {
        return prefix == "Hard_FEN_Pack_" ? std::vector<std::string>{"Hard_FEN_Pack_0"}
                                          : std::vector<std::string>{};
    }
    std::string ValueOf(std::string_view key) const override {
        if (key != "Hard_FEN_Pack_0") return {};
        nlohmann::json pack;
        for (int i = 0; i < 10; ++i)
            pack["Fen" + std::to_string(i)] = PuzzleText(i);
        return pack.dump();
    }
};

// A headless scene with the managers the help room uses (configuration with the test puzzles,
// texts in English, sounds into silent audio, the view manager with the standard popups) and
// the main menu, the game screen and the help room registered, on a manual clock. The help
// room's and the menu's reports are recorded as "event:content".
class HelpRoomFixture {
  public:
    explicit HelpRoomFixture(bool video = false)
        : driver_(xqtest::DriverOptions{.video = video},
                  Quorin::MiniSound::SoundManager::MixerRouting()) {
        host::Node& root = driver_.Scene().Root();
        host::Node& managers = root.CreateChild("Managers");
        gameManager = &xqtest::GameManagers::AddGameManager(
            managers, [this]() -> const Config::RemoteValues* { return &pack_; });
        xqtest::GameManagers::AddLocalization(managers);
        xqtest::GameManagers::AddSound(managers, driver_.Audio());

        const auto log = [this](std::string_view event, std::string_view content,
                                std::string_view) {
            logs.emplace_back(std::string(event) + ":" + std::string(content));
        };
        screens::UIMainScreenView::Services menu;
        menu.logCustom = log;
        screens::UIInroomView::Services room;
        room.logCustom = log;
        room.customEvent = [](std::string_view, const screens::UIInroomView::EventAttributes&) {};
        Quorin::MiniPopup::UIManagerSettings settings;
        settings.showSplashOnInit = false;
        settings.viewTemplates = {screens::UIMainScreenView::Make(std::move(menu)),
                                  screens::UIInroomView::Make(std::move(room)),
                                  screens::UIHelpRoomView::Make(log)};
        ui = Quorin::MiniPopup::StandardUI::Install(root, std::move(settings));
        driver_.AdvanceFrames(2);
    }

    ~HelpRoomFixture() {
        if (auto* game = Quorin::MiniPopup::UIManager::GetView<screens::UIInroomView>(
                Quorin::MiniPopup::UIViewConstanceId::UIInroomView);
            game != nullptr && game->Room() != nullptr)
            game->Room()->StopBotTurn();
        driver_.AdvanceFrames(1);
    }

    xqtest::HeadlessDriver& Driver() { return driver_; }

    // Shows the help room on puzzle `id` and lets it settle.
    screens::UIHelpRoomView& Show(int id) {
        driver_.Audio().TakePlayed();
        view = dynamic_cast<screens::UIHelpRoomView*>(Quorin::MiniPopup::UIManager::ShowView(
            Quorin::MiniPopup::UIViewConstanceId::UIHelpRoomView, {id}));
        EXPECT_NE(view, nullptr);
        driver_.AdvanceFrames(2);
        return *view;
    }
    room::ChineseChessRoomPopup& Room() const { return *view->Room(); }

    // Presses a step and lets its slide finish.
    void Next() {
        view->PressNext();
        driver_.AdvanceSeconds(0.2f);
    }
    void Previous() {
        view->PressPrevious();
        driver_.AdvanceSeconds(0.2f);
    }

    // Taps a node by its path from the scene's screens.
    bool Tap(std::string_view path) { return driver_.TapPath("Screens/" + std::string(path)); }
    bool Shown(std::string_view viewName) {
        host::Node* node = driver_.Find("Screens/" + std::string(viewName));
        return node != nullptr && node->ActiveInHierarchy();
    }

    // The yes/no box on top of the popups, if one is shown.
    UIYesNoMessageBoxPopup* YesNoBox() const {
        const auto stack = ui.manager->PopupStack();
        if (stack.empty() || stack.back() == nullptr) return nullptr;
        auto* box = dynamic_cast<UIYesNoMessageBoxPopup*>(stack.back());
        return box != nullptr && box->GetNode().ActiveSelf() ? box : nullptr;
    }
    int PlayedCount(std::string_view clip) {
        int count = 0;
        for (const host::PlayedClip& played : driver_.Audio().Played())
            if (played.clip == clip) ++count;
        return count;
    }

    GameManager* gameManager = nullptr;
    Quorin::MiniPopup::StandardUIObjects ui;
    screens::UIHelpRoomView* view = nullptr;
    std::vector<std::string> logs;

  private:
    xqtest::InstalledStores stores_;
    PuzzlePack pack_;
    xqtest::HeadlessDriver driver_;
};

// The piece ids of a grid, 0 for an empty square.
inline std::vector<int> Ids(const board::ChessGrid& grid) {
    std::vector<int> ids;
    for (const auto& row : grid)
        for (const board::Chess* chess : row)
            ids.push_back(chess != nullptr ? chess->Id : 0);
    return ids;
}

}  // namespace helproomtest
