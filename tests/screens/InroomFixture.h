#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "config/ConfigGameLoader.h"
#include "config/GameManager.h"
#include "config/RemoteValues.h"
#include "host/audio/PlayedClip.h"
#include "localization/ConfiguredLanguages.h"
#include "localization/LocalizationManager.h"
#include "localization/SystemLanguage.h"
#include "room/ChessController.h"
#include "room/ChineseChessRoomPopup.h"
#include "room/DebugController.h"
#include "room/RoomHint.h"
#include "screens/UIInroomView.h"
#include "screens/UIStatisticsPopup.h"
#include "sound/SoundConstanceId.h"
#include "sound/SoundManager.h"
#include "tests/support/GameManagers.h"
#include "tests/support/InstalledStores.h"
#include "tests/support/driver/HeadlessDriver.h"
#include "ui/StandardUI.h"
#include "ui/UIManager.h"
#include "ui/UIMessageFloatController.h"
#include "ui/UIViewConstanceId.h"
#include "ui/UIYesNoMessageBoxPopup.h"

namespace inroomtest {

// The hard puzzles of the tests, numbered 0 to 9: 0 Red mates in one (i4 to i9), 1 names a
// third Red rook, 2 places nothing, the others are the opening position.
inline const std::vector<std::string> kPuzzles = {
    "3k5/R8/9/9/9/8R/9/9/9/4K4 w - i4i9",
    "3k5/9/9/9/9/9/9/9/9/RRR1K4 w - a0a1",
    "xyz w - a0a1",
};
inline constexpr std::string_view kOpening =
    "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR";

class PuzzlePack : public Config::RemoteValues {
  public:
    std::vector<std::string> KeysByPrefix(std::string_view prefix) const override {
        return prefix == "Hard_FEN_Pack_" ? std::vector<std::string>{"Hard_FEN_Pack_0"}
                                          : std::vector<std::string>{};
    }
    std::string ValueOf(std::string_view key) const override {
        if (key != "Hard_FEN_Pack_0") return {};
        nlohmann::json pack;
        for (int i = 0; i < 10; ++i) {
            pack["Fen" + std::to_string(i)] = i < static_cast<int>(kPuzzles.size())
                                                  ? kPuzzles[i]
                                                  : std::string(kOpening) + " w - h2e2";
        }
        return pack.dump();
    }
};

// A headless scene with the managers the game screen uses (configuration with the bot table
// and the test puzzles, texts in English, sounds into silent audio, the view manager with the
// standard popups) and the game screen registered, on a manual clock. The screen's reports and
// the store links it opened are recorded.
class InroomFixture {
  public:
    // With `offerFirstLevel`, a new player's first Classic and Hide games open the level choice,
    // as in the game.
    explicit InroomFixture(bool video = false, int width = 720, int height = 1280,
                           bool offerFirstLevel = false)
        : driver_(xqtest::DriverOptions{.video = video, .width = width, .height = height},
                  Quorin::MiniSound::SoundManager::MixerRouting()) {
        screens::UIInroomView::SetWIN_LIEN_TIEP(0);
        screens::UIInroomView::SetSHOW_REVIEW_TODAY(false);
        host::Node& root = driver_.Scene().Root();
        host::Node& managers = root.CreateChild("Managers");
        gameManager = &xqtest::GameManagers::AddGameManager(
            managers, [this]() -> const Config::RemoteValues* { return &pack_; });
        xqtest::GameManagers::AddLocalization(managers);
        xqtest::GameManagers::AddSound(managers, driver_.Audio());

        screens::UIInroomView::Services services;
        services.logCustom = [this](std::string_view event, std::string_view content,
                                    std::string_view) {
            logs.emplace_back(std::string(event) + ":" + std::string(content));
        };
        services.customEvent = [this](std::string_view event,
                                      const screens::UIInroomView::EventAttributes& attributes) {
            events.emplace_back(std::string(event), attributes);
        };
        services.openUrl = [this](std::string_view url) {
            opened.emplace_back(url);
            return true;
        };
        services.storeLink = "https://store.example/xiangqi";
        services.offerFirstLevel = [offerFirstLevel] { return offerFirstLevel; };
        services.reviewTexts = {"Rate us", "Do you like the game?", "Rate", "Later"};
        services.random = [this](int min, int max) {
            seed_ = seed_ * 1103515245u + 12345u;
            return min + static_cast<int>((seed_ >> 8) % static_cast<uint32_t>(max - min));
        };
        Quorin::MiniPopup::UIManagerSettings settings;
        settings.showSplashOnInit = false;
        settings.viewTemplates = {screens::UIInroomView::Make(std::move(services))};
        settings.popupTemplates = {screens::UIStatisticsPopup::Make(
            [this](std::string_view event, std::string_view content, std::string_view) {
                logs.emplace_back(std::string(event) + ":" + std::string(content));
            })};
        ui = Quorin::MiniPopup::StandardUI::Install(root, std::move(settings));
        driver_.AdvanceFrames(2);
    }

    ~InroomFixture() {
        if (view != nullptr && view->Room() != nullptr) view->Room()->StopBotTurn();
        driver_.AdvanceFrames(1);
    }

    xqtest::HeadlessDriver& Driver() { return driver_; }

    // Shows the game screen with a game (0 Classic, 1 Hide, 2 Hard) and lets it settle.
    screens::UIInroomView& Show(int game) {
        driver_.Audio().TakePlayed();
        view = dynamic_cast<screens::UIInroomView*>(Quorin::MiniPopup::UIManager::ShowView(
            Quorin::MiniPopup::UIViewConstanceId::UIInroomView, {game}));
        EXPECT_NE(view, nullptr);
        driver_.AdvanceFrames(2);
        return *view;
    }
    room::ChineseChessRoomPopup& Room() const { return *view->Room(); }

    // Runs frames until the bot's turn, a hint search and every slide are over (false when
    // they are not over within 30 s), then one more, as the buttons follow the board on the
    // next frame.
    bool Settle() {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        auto busy = [this] {
            const room::RoomHint* hint = view->Hint();
            return Room().IsBotTurnRunning() || Room().IsMoving() ||
                   (hint != nullptr && hint->IsSearching());
        };
        while (busy()) {
            if (std::chrono::steady_clock::now() > end) return false;
            driver_.AdvanceFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        driver_.AdvanceFrames(1);
        return true;
    }

    room::ChessController* ViewOn(board::CustomVector2 square) const {
        for (room::ChessController* piece : Room().ChessControllers()) {
            if (piece->Item() != nullptr && piece->GetNode().ActiveSelf() &&
                piece->Item()->currentPosition == square)
                return piece;
        }
        return nullptr;
    }
    // A player's move by two taps through the scene's input, then the slide.
    bool Play(board::CustomVector2 from, board::CustomVector2 to) {
        room::ChessController* piece = ViewOn(from);
        if (piece == nullptr || !driver_.TapPath(piece->GetNode().Path())) return false;
        for (room::DebugController* marker : Room().DebugControllers()) {
            if (!marker->GetNode().ActiveSelf() || !(marker->Item() == to)) continue;
            if (!driver_.TapPath(marker->GetNode().Path())) return false;
            driver_.AdvanceSeconds(0.2f);
            return true;
        }
        return false;
    }
    // Taps a node of the screen by its path below the screen.
    bool Tap(std::string_view path) {
        return driver_.TapPath(view->GetNode().Path() + "/" + std::string(path));
    }

    // The popup on top, if one is shown.
    template <class Popup>
    Popup* TopPopup() const {
        const auto stack = ui.manager->PopupStack();
        if (stack.empty() || stack.back() == nullptr) return nullptr;
        auto* popup = dynamic_cast<Popup*>(stack.back());
        return popup != nullptr && popup->GetNode().ActiveSelf() ? popup : nullptr;
    }
    // The yes/no box on top of the popups, if one is shown.
    UIYesNoMessageBoxPopup* YesNoBox() const {
        const auto stack = ui.manager->PopupStack();
        if (stack.empty() || stack.back() == nullptr) return nullptr;
        auto* box = dynamic_cast<UIYesNoMessageBoxPopup*>(stack.back());
        return box != nullptr && box->GetNode().ActiveSelf() ? box : nullptr;
    }
    // The notice banner's text while it is shown, else empty.
    std::string Banner() const {
        if (ui.banner == nullptr || !ui.banner->GetNode().ActiveInHierarchy()) return {};
        return ui.banner->MessageText() != nullptr ? ui.banner->MessageText()->GetText() : "";
    }
    int PlayedCount(std::string_view clip) {
        int count = 0;
        for (const host::PlayedClip& played : driver_.Audio().Played())
            if (played.clip == clip) ++count;
        return count;
    }
    bool Logged(std::string_view content) const {
        for (const std::string& line : logs)
            if (line == "UIInroomView:" + std::string(content)) return true;
        return false;
    }

    GameManager* gameManager = nullptr;
    Quorin::MiniPopup::StandardUIObjects ui;
    screens::UIInroomView* view = nullptr;
    std::vector<std::string> logs;
    std::vector<std::pair<std::string, screens::UIInroomView::EventAttributes>> events;
    std::vector<std::string> opened;

  private:
    xqtest::InstalledStores stores_;
    PuzzlePack pack_;
    uint32_t seed_ = 7;
    xqtest::HeadlessDriver driver_;
};

}  // namespace inroomtest
