#include "app/game/SoakRun.h"

#include <SDL.h>
#include <sys/resource.h>

#include <cstddef>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/game/DiagnosticsToLog.h"
#include "app/game/FirstScene.h"
#include "app/game/GameLog.h"
#include "app/game/GamePilot.h"
#include "app/game/GameScreens.h"
#include "app/game/GameStores.h"
#include "app/game/ScriptedPlayer.h"
#include "art/ArtLibrary.h"
#include "base/xDebug.h"
#include "config/GameManager.h"
#include "config/PreferenceStores.h"
#include "host/audio/SilentAudio.h"
#include "host/device/DeviceIdentity.h"
#include "host/sdl/AppOptions.h"
#include "host/sdl/AssetFolder.h"
#include "host/sdl/SdlApp.h"
#include "host/storage/DataDirectory.h"
#include "screens/MainScreenLayout.h"
#include "screens/SavedGameStore.h"
#include "screens/UIInroomView.h"
#include "screens/UIMainScreenView.h"
#include "sound/SoundConstanceId.h"
#include "sound/SoundManager.h"
#include "ui/UIPopupConstanceId.h"
#include "ui/UIViewConstanceId.h"

namespace app::game {
namespace {

using Quorin::MiniPopup::UIPopupConstanceId;
using Quorin::MiniPopup::UIViewConstanceId;

// A phone-shaped window, as the game's layouts are made for.
constexpr int kWidth = 720;
constexpr int kHeight = 1280;
// The scene is drawn every this many frames, so the renderer's work stays in the run.
constexpr int kDrawEvery = 30;
// The clips' lengths on the silent output: the music loops, the effects are short.
constexpr double kMusicSeconds = 64.0;
constexpr double kEffectSeconds = 0.5;
constexpr float kStartSeconds = 10.0f;

// The resident memory now, in kB (0 when /proc cannot tell).
long ResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string field;
    // Reading word by word, the loop meets the label "VmRSS:" as a word of its own, and the next
    // word is the number.
    while (status >> field) {
        if (field == "VmRSS:") {
            long kb = 0;
            status >> kb;
            return kb;
        }
    }
    return 0;
}

long MaxResidentKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // The peak over the whole process life, which Linux gives in kB; unlike ResidentKb it does not
    // fall when memory is released.
    return usage.ru_maxrss;
}

std::unique_ptr<GameLog> OpenLog() {
    const host::Result<host::DataDirectory> directory = host::DataDirectory::FromEnvironment();
    // Without a data directory the log goes to the terminal alone, and the run still goes on.
    if (!directory) return std::make_unique<GameLog>(std::cerr);
    return std::make_unique<GameLog>(std::cerr, directory.Value());
}

std::string_view ModeButton(SoakOptions::Mode mode) {
    switch (mode) {
        case SoakOptions::Mode::Hide:
            return screens::MainScreenLayout::kHideButton;
        case SoakOptions::Mode::Hard:
            return screens::MainScreenLayout::kHardButton;
        case SoakOptions::Mode::Classic:
            break;
    }
    return screens::MainScreenLayout::kClassicButton;
}

// The ids of the configured hard puzzles, in their order.
std::vector<int> HardPuzzles() {
    std::vector<int> ids;
    // An empty list means no configuration or no puzzles; Run refuses the hard mode on it.
    if (!GameManager::IsExists()) return ids;
    for (const auto& item : GameManager::Instance()->ConfigGame().ChessHardItemLst())
        if (item != nullptr) ids.push_back(item->Id());
    return ids;
}

// What became of a game kept from an earlier run (one killed mid-game), which the main menu
// offers to continue.
enum class KeptGame { None, Continued, Declined, Stuck };

// Answers the continue offer when the menu shows one: a kept game of an even number of plies
// is continued, one of an odd number declined, so runs that follow kills at random points
// exercise both the resume and the offer's no. Says on `out` which it was.
KeptGame AnswerContinueOffer(GamePilot& pilot, std::ostream& out) {
    if (!pilot.YesNoBoxOpen()) return KeptGame::None;
    const std::optional<room::SavedGame> kept = screens::SavedGameStore::Load();
    const std::size_t plies = kept ? kept->moves.size() : 0;
    const bool yes = plies % 2 == 0;
    if (!pilot.AnswerYesNo(yes)) {
        out << "soak: the continue offer cannot be answered\n";
        return KeptGame::Stuck;
    }
    out << "continue offer " << (yes ? "accepted" : "declined") << " plies " << plies << std::endl;
    const bool settled = pilot.WaitFor(
        [&pilot, yes] {
            return yes ? pilot.IsShown(UIViewConstanceId::UIInroomView)
                       : !pilot.IsShown(UIPopupConstanceId::UIYesNoMessageBoxPopup);
        },
        kStartSeconds);
    if (!settled) {
        out << (yes ? "soak: the continued game did not open\n"
                    : "soak: the continue offer did not close\n");
        return KeptGame::Stuck;
    }
    return yes ? KeptGame::Continued : KeptGame::Declined;
}

void PrintCounters(std::ostream& out) {
    out << "played " << screens::UIInroomView::TOTAL_PLAY_COUNT() << " won "
        << screens::UIInroomView::TOTAL_PLAY_WIN();
}

}  // namespace

int SoakRun::Run(const SoakOptions& options, std::ostream& out) {
    // Before SDL starts: no display, no sound card.
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    const std::unique_ptr<GameLog> log = OpenLog();
    const Quorin::xDebug::Installation installed(log->Sink());
    Quorin::xDebug::Log("The soak run starts");
    DiagnosticsToLog diagnosticsToLog;
    std::ostream diagnostics(&diagnosticsToLog);
    const std::unique_ptr<GameStores> stores = GameStores::ForUser(
        [](const std::string& message) { Quorin::xDebug::LogWarning(message); });
    // The bot's level of Classic and Hide games, as the level setting stores it.
    if (options.mode != SoakOptions::Mode::Hard) screens::UIInroomView::SetLEVEL(options.level);

    // The sound output outlives the scene; its clock is the scene's.
    host::Scene* scene = nullptr;
    host::SilentAudio audio(Quorin::MiniSound::SoundManager::MixerRouting(),
                            [&scene] { return scene ? scene->GetClock().UnscaledTime() : 0.0; });
    for (const std::string& clip : FirstScene::SoundClips()) {
        const bool music =
            clip == Quorin::MiniSound::SoundConstanceId::ThienChiChamThuTaiTamVariousArtists;
        audio.AddClip(clip, music ? kMusicSeconds : kEffectSeconds);
    }
    auto app = host::sdl::SdlApp::Create(host::sdl::AppOptions::Headless(kWidth, kHeight),
                                         art::ArtLibrary::Factory(), diagnostics);
    if (!app) {
        out << "soak: the offscreen window cannot open\n";
        return 1;
    }
    scene = &app->GetScene();

    host::DeviceIdentity identity(PreferenceStores::Plain());
    FirstSceneSetup setup;
    setup.assetFolder = host::sdl::AssetFolder::Root();
    setup.deviceId = [&identity] { return identity.UniqueId(); };
    // Nothing leaves the run: no clipboard, no browser.
    GameScreens::AddTo(setup,
                       {[&app] { app->RequestQuit(); }, [](std::string_view) { return true; },
                        [](std::string_view) { return true; }});
    auto built = FirstScene::Build(app->GetScene().Root(), audio, std::move(setup));
    if (!built) {
        out << "soak: the game cannot start: " << built.Error() << '\n';
        return 1;
    }

    int frames = 0;
    GamePilot pilot(app->GetScene(), [&app, &frames](float delta) {
        app->Update(delta);
        if (++frames % kDrawEvery == 0) app->Draw();
    });
    // The splash, then the menu; a first start asks for the language over it.
    if (!pilot.WaitFor([&pilot] { return pilot.IsShown(UIViewConstanceId::UIMainScreenView); },
                       kStartSeconds)) {
        out << "soak: the main menu never showed\n";
        return 1;
    }
    pilot.Seconds(0.5f);
    const bool firstStart = pilot.IsShown(UIPopupConstanceId::UIChooseLanguagePopup);
    if (firstStart) {
        pilot.TapIn(UIPopupConstanceId::UIChooseLanguagePopup, "OkButton");
        if (!pilot.WaitFor(
                [&pilot] { return !pilot.IsShown(UIPopupConstanceId::UIChooseLanguagePopup); },
                kStartSeconds)) {
            out << "soak: the language choice did not close\n";
            return 1;
        }
    }
    out << "start language " << screens::UIMainScreenView::LANGUAGE_ID() << " popup "
        << (firstStart ? "shown" : "none") << ' ';
    PrintCounters(out);
    out << std::endl;
    const KeptGame kept = AnswerContinueOffer(pilot, out);
    if (kept == KeptGame::Stuck) return 1;

    const std::vector<int> puzzles = HardPuzzles();
    if (options.mode == SoakOptions::Mode::Hard && puzzles.empty()) {
        out << "soak: the configuration has no hard puzzle\n";
        return 1;
    }
    ScriptedPlayer player;
    int won = 0;
    int lost = 0;
    int drawn = 0;
    for (int i = 1; i <= options.games; ++i) {
        if (options.mode == SoakOptions::Mode::Hard)
            screens::UIInroomView::SetLEVEL_HARD(
                puzzles[static_cast<std::size_t>(i - 1) % puzzles.size()]);
        GamePilot::Game game;
        if (i == 1 && kept == KeptGame::Continued) {
            // The continued game is the first one played.
            pilot.Seconds(0.5f);
            game = pilot.PlayGame(player);
        } else if (!pilot.TapIn(UIViewConstanceId::UIMainScreenView, ModeButton(options.mode)) ||
                   !pilot.WaitFor(
                       [&pilot] { return pilot.IsShown(UIViewConstanceId::UIInroomView); },
                       kStartSeconds)) {
            game.problem = "the game screen did not open";
        } else {
            pilot.Seconds(0.5f);
            game = pilot.PlayGame(player);
        }
        if (game.outcome == GamePilot::Outcome::Stuck) {
            out << "game " << i << " stuck after " << game.plies << " plies: " << game.problem
                << std::endl;
            return 1;
        }
        won += game.outcome == GamePilot::Outcome::Win ? 1 : 0;
        lost += game.outcome == GamePilot::Outcome::Lose ? 1 : 0;
        drawn += game.outcome == GamePilot::Outcome::Draw ? 1 : 0;
        out << "game " << i << ' ' << GamePilot::OutcomeName(game.outcome) << " plies "
            << game.plies << " rss " << ResidentKb() << std::endl;
    }
    out << "stored language " << screens::UIMainScreenView::LANGUAGE_ID() << ' ';
    PrintCounters(out);
    out << '\n'
        << "soak: " << options.games << " games, " << won << " won, " << lost << " lost, " << drawn
        << " drawn, max rss " << MaxResidentKb() << " kB" << std::endl;
    Quorin::xDebug::Log("The soak run ends");
    return 0;
}

}  // namespace app::game
