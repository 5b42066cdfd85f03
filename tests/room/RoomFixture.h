#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "board/Chess.h"
#include "board/ChessLayout.h"
#include "board/CustomVector2.h"
#include "config/ConfigGameLoader.h"
#include "config/GameManager.h"
#include "host/audio/PlayedClip.h"
#include "host/core/HandlerList.h"
#include "localization/ConfiguredLanguages.h"
#include "localization/LocalizationManager.h"
#include "localization/SystemLanguage.h"
#include "room/ChessController.h"
#include "room/ChineseChessRoomPopup.h"
#include "room/DebugController.h"
#include "room/InroomHost.h"
#include "room/PiecePalette.h"
#include "room/RoomLayout.h"
#include "sound/SoundConstanceId.h"
#include "sound/SoundManager.h"
#include "tests/support/GameManagers.h"
#include "tests/support/InstalledStores.h"
#include "tests/support/driver/HeadlessDriver.h"
#include "ui/StandardUI.h"
#include "ui/UIMessageFloatController.h"

namespace roomtest {

// The in-room screen's side of the room, recording what the room told it.
class RecordingHost : public room::InroomHost {
  public:
    int moveCount = 0;
    std::vector<std::tuple<bool, bool, bool>> ends;

    int MoveCount() const override { return moveCount; }
    void SetMoveCount(int count) override { moveCount = count; }
    void SetChieuHet(bool isChieuHet, bool iWin, bool canTracking) override {
        ends.emplace_back(isChieuHet, iWin, canTracking);
    }
    int draws = 0;
    void SetDraw(bool /*canTracking*/) override { ++draws; }
};

class TestPalette : public room::PiecePalette {
  public:
    int tempColor = 0;
    int weakColor = 0;
    host::HandlerList<> changed;

    int TempColor() const override { return tempColor; }
    int WeakColor() const override { return weakColor; }
    host::HandlerList<>& OnUpdateWeakColor() override { return changed; }
};

struct RoomOptions {
    bool video = false;
    bool playButton = false;
    // The engine service's address, as host and port (empty: the asset's).
    std::string serverAddress;
    int serverPort = -1;
};

// A headless scene with the managers the room uses (configuration with the bot table, texts in
// English, sounds into the driver's silent audio, banners) and a room built by its layout,
// interactive, on a manual clock.
class RoomFixture {
  public:
    RoomFixture() : RoomFixture(RoomOptions{}) {}
    explicit RoomFixture(const RoomOptions& options)
        : driver_(xqtest::DriverOptions{.video = options.video},
                  Quorin::MiniSound::SoundManager::MixerRouting()) {
        host::Node& root = driver_.Scene().Root();
        host::Node& managers = root.CreateChild("Managers");
        gameManager = &xqtest::GameManagers::AddGameManager(
            managers, {}, [&options](Config::ConfigGameData& data) {
                if (options.serverAddress.empty()) return;
                for (auto& parameter : data.gameConnectionParameters) {
                    parameter.serverAddress = options.serverAddress;
                    parameter.serverPort = options.serverPort;
                }
            });
        xqtest::GameManagers::AddLocalization(managers);
        xqtest::GameManagers::AddSound(managers, driver_.Audio());
        Quorin::MiniPopup::UIManagerSettings settings;
        settings.showSplashOnInit = false;
        ui = Quorin::MiniPopup::StandardUI::Install(root, std::move(settings));
        // Among the screens, under the standard banners and overlays, as a game screen is.
        host::Node& screen = ui.screens->CreateChild("Screen");
        screen.Layout().FillParent();
        room = &room::RoomLayout::Build(screen, options.playButton);
        room->SetInroomHost(&host);
        room->SetPalette(&palette);
        // No request ever leaves a test unless it asks for one.
        room->SetBotTurnOptions({[] { return false; }});
        driver_.AdvanceFrames(2);
        driver_.Audio().TakePlayed();
    }

    ~RoomFixture() {
        // The views unsubscribe from the palette before it goes.
        if (room != nullptr) room->GetNode().Destroy();
        driver_.AdvanceFrames(1);
    }

    xqtest::HeadlessDriver& Driver() { return driver_; }

    // A Classic game from the start, Red to move unless the bot moves first.
    void NewClassic(int level = 0, bool botFirst = false, bool reverse = false) {
        room->NewGame(board::ChineseChessMode::Classic, board::ChessLayout::Classic(), {},
                      botFirst ? board::Team::Black : board::Team::Red, {}, reverse,
                      board::Team::Black, level);
    }
    // A fixed deal: a small linear congruential sequence from `seed`.
    static board::ChessLayout::RandomRange FixedDeal(uint32_t seed) {
        auto state = std::make_shared<uint32_t>(seed);
        return [state](int min, int max) {
            *state = *state * 1103515245u + 12345u;
            return min + static_cast<int>((*state >> 8) % static_cast<uint32_t>(max - min));
        };
    }
    void NewHide(int level = 0, int seed = 7) {
        const board::ChessLayout::RandomRange random = FixedDeal(static_cast<uint32_t>(seed));
        room->NewGame(board::ChineseChessMode::Hide, board::ChessLayout::Hide(random), {},
                      board::Team::Red, {}, false, board::Team::Black, level);
    }
    // A game from a position given as pieces (id, x, y, face-up), Red to move unless stated.
    struct Piece {
        int id;
        int x;
        int y;
        bool show = true;
    };
    void NewPosition(const std::vector<Piece>& pieces, board::Team first = board::Team::Red,
                     std::optional<board::Team> bot = board::Team::Black, int level = 0,
                     board::ChineseChessMode mode = board::ChineseChessMode::Classic) {
        std::vector<std::unique_ptr<board::Chess>> chess;
        for (const Piece& piece : pieces)
            chess.push_back(std::make_unique<board::Chess>(
                piece.id, board::CustomVector2{piece.x, piece.y}, piece.show));
        room->NewGame(mode, std::move(chess), {}, first, {}, false, bot, level);
    }

    room::ChessController* ViewOn(board::CustomVector2 square) const {
        for (room::ChessController* view : room->ChessControllers()) {
            if (view->Item() != nullptr && view->GetNode().ActiveSelf() &&
                view->Item()->currentPosition == square)
                return view;
        }
        return nullptr;
    }
    room::DebugController* MarkerOn(board::CustomVector2 square) const {
        for (room::DebugController* marker : room->DebugControllers()) {
            if (marker->GetNode().ActiveSelf() && marker->Item() == square) return marker;
        }
        return nullptr;
    }
    std::vector<board::CustomVector2> MarkedSquares() const {
        std::vector<board::CustomVector2> squares;
        for (room::DebugController* marker : room->DebugControllers())
            if (marker->GetNode().ActiveSelf()) squares.push_back(marker->Item());
        return squares;
    }
    // Taps the piece on a square, or the marker on it, through the scene's input.
    bool TapPiece(board::CustomVector2 square) {
        room::ChessController* view = ViewOn(square);
        return view != nullptr && driver_.TapPath(view->GetNode().Path());
    }
    bool TapMarker(board::CustomVector2 square) {
        room::DebugController* marker = MarkerOn(square);
        return marker != nullptr && driver_.TapPath(marker->GetNode().Path());
    }
    // A player's move by two taps, then the slide; false when a tap found nothing.
    bool Play(board::CustomVector2 from, board::CustomVector2 to) {
        if (!TapPiece(from) || !TapMarker(to)) return false;
        SettleSlide();
        return true;
    }
    void SettleSlide() { driver_.AdvanceSeconds(0.2f); }

    // Runs frames until the bot's turn and its slide are over (the search runs in real time on
    // its worker thread; the frames move the manual clock).
    bool WaitForBot(std::chrono::seconds limit = std::chrono::seconds(60)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (room->IsBotTurnRunning() || room->IsMoving()) {
            if (std::chrono::steady_clock::now() > end) return false;
            driver_.AdvanceFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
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

    GameManager* gameManager = nullptr;
    Quorin::MiniPopup::StandardUIObjects ui;
    RecordingHost host;
    TestPalette palette;
    room::ChineseChessRoomPopup* room = nullptr;

  private:
    xqtest::InstalledStores stores_;
    xqtest::HeadlessDriver driver_;
};

}  // namespace roomtest
