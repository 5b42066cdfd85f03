// The game: installs its log (terminal and the data directory's log file), opens the window,
// installs the stores of the data directory and the sound output, and builds the first scene,
// whose splash leads on to the main screen. Escape goes to the screen on top (the main screen
// quits); closing the window quits, and so does a termination signal (TerminationSignals).
// `--soak N` plays N games on the offscreen driver instead (SoakRun); see SoakOptions::Usage.
#include <SDL.h>

#include <iostream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/game/DiagnosticsToLog.h"
#include "app/game/FirstScene.h"
#include "app/game/GameLog.h"
#include "app/game/GameScreens.h"
#include "app/game/GameStores.h"
#include "app/game/SoakOptions.h"
#include "app/game/SoakRun.h"
#include "app/game/TerminationSignals.h"
#include "app/game/TerminationWatch.h"
#include "art/ArtLibrary.h"
#include "art/Painter.h"
#include "base/xDebug.h"
#include "config/PreferenceStores.h"
#include "host/core/PictureShelf.h"
#include "host/core/ShelfPictureSource.h"
#include "host/device/DeviceIdentity.h"
#include "host/sdl/AssetFolder.h"
#include "host/sdl/Desktop.h"
#include "host/sdl/FrameLoop.h"
#include "host/sdl/OpenAudio.h"
#include "host/sdl/PngDecoder.h"
#include "host/sdl/SdlApp.h"
#include "host/storage/DataDirectory.h"
#include "screens/SplashLayout.h"
#include "services/CrashReporter.h"
#include "services/MiniAdsSettings.h"
#include "sound/SoundManager.h"

namespace {

// The start failed before the first frame: say why in the log (so on the terminal too) and in
// a dialog.
int ReportStartFailure(const std::string& reason, SDL_Window* window) {
    const std::string message = "The game cannot start: " + reason;
    Quorin::xDebug::LogError(message);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Xiangqi", message.c_str(), window);
    return 1;
}

// The log in the data directory when there is one, else on the terminal only (the stores then
// say why there is no data directory).
std::unique_ptr<app::game::GameLog> OpenLog() {
    const host::Result<host::DataDirectory> directory = host::DataDirectory::FromEnvironment();
    if (!directory) return std::make_unique<app::game::GameLog>(std::cerr);
    return std::make_unique<app::game::GameLog>(std::cerr, directory.Value());
}

// The stores report what they recovered from as warnings of the log.
void LogStoreProblem(const std::string& message) {
    Quorin::xDebug::LogWarning(message);
}

// The icons of the other games: decoded with SDL_image, cached in the data directory and
// shown from the window's picture shelf.
Quorin::MiniAds::MiniAdsSettings CrossPromotionSettings(std::shared_ptr<host::PictureShelf> shelf) {
    Quorin::MiniAds::MiniAdsSettings settings;
    settings.pictures = std::move(shelf);
    settings.decodeIcon = [](std::string_view bytes) {
        return host::sdl::PngDecoder::Decode(bytes);
    };
    if (const auto directory = host::DataDirectory::FromEnvironment()) {
        if (auto icons = directory.Value().Subdirectory("mini-ads-icons"))
            settings.iconFolder = std::move(icons).Value();
    }
    return settings;
}

// Everything the running game holds, in the order it is made (and ended in reverse). It lives
// on the heap: in the browser the frames run after main has returned.
struct GameSession {
    std::unique_ptr<app::game::GameLog> log = OpenLog();
    Quorin::xDebug::Installation installed{log->Sink()};
    // The window's and the sound output's diagnostics go to the log too; they outlive the app.
    app::game::DiagnosticsToLog diagnosticsToLog;
    std::ostream diagnostics{&diagnosticsToLog};
    std::unique_ptr<app::game::GameStores> stores;
    // Declared before the app: the scene's sound manager uses it until the app ends.
    std::unique_ptr<host::Audio> audio;
    std::shared_ptr<host::PictureShelf> shelf = host::PictureShelf::Create();
    std::unique_ptr<host::sdl::SdlApp> app;
    std::unique_ptr<host::DeviceIdentity> identity;

    // False when the game cannot start (the reason is in the log, and in a dialog once the
    // window is open).
    bool Start();
};

bool GameSession::Start() {
    Quorin::xDebug::Log("The game starts");
    stores = app::game::GameStores::ForUser(&LogStoreProblem);
    host::sdl::AppOptions options;
    // The app's own output would not carry the sound manager's mixer parameters.
    options.audioDevice = false;
    // A termination signal is the game's own business (see TerminationSignals).
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The window's pictures are the drawn art, and beside it the downloaded icons.
    const int paintThreads =
        host::sdl::FrameLoop::MayWaitForThreads() ? art::Painter::kMachineThreads : 1;
    app = host::sdl::SdlApp::Create(
        options, host::ShelfPictureSource::Over(art::ArtLibrary::Factory({}, paintThreads), shelf),
        diagnostics);
    if (!app) return false;
    Quorin::xDebug::Log("The window is open");
    app->Renderer().SetClearColor(screens::SplashLayout::kBackground);
    audio = host::sdl::OpenAudio(host::sdl::AssetFolder::Sounds(), diagnostics,
                                 Quorin::MiniSound::SoundManager::MixerRouting());

    identity = std::make_unique<host::DeviceIdentity>(PreferenceStores::Plain());
    app::game::FirstSceneSetup setup;
    setup.assetFolder = host::sdl::AssetFolder::Root();
    setup.miniAds = CrossPromotionSettings(shelf);
    if (const auto directory = host::DataDirectory::FromEnvironment();
        directory && directory.Value().EnsureExists()) {
        setup.dataDirectory = directory.Value().Root();
        // A crash leaves its report beside the log.
        CrashReporter::SetReportFile(setup.dataDirectory / CrashReporter::kReportFileName);
        CrashReporter::InstallHandlers();
    }
    host::DeviceIdentity* device = identity.get();
    setup.deviceId = [device] { return device->UniqueId(); };
    // The window already keeps the screen awake and paces 60 frames a second.
    host::sdl::SdlApp* window = app.get();
    app::game::GameScreens::AddTo(
        setup, {[window] { window->RequestQuit(); }, host::sdl::Desktop::SetClipboardText,
                host::sdl::Desktop::OpenUrl, host::sdl::Desktop::ClipboardText});

    app->GetScene()
        .Root()
        .CreateChild("TerminationWatch")
        .AddComponent<app::game::TerminationWatch>([window] { window->RequestQuit(); });
    auto built = app::game::FirstScene::Build(app->GetScene().Root(), *audio, std::move(setup));
    if (!built) {
        ReportStartFailure(built.Error(), app->Window().Window());
        return false;
    }
    return true;
}

// Starts the game and runs its frames; the status is the program's (in the browser, where
// the frames outlast main, that of the start).
int RunGame() {
    auto session = std::make_shared<GameSession>();
    if (!session->Start()) return 1;
    app::game::TerminationSignals::BeginFrameLoop();
    Quorin::xDebug::Log("The first scene is built; the frame loop runs");
    host::sdl::SdlApp& app = *session->app;
    host::sdl::FrameLoop::Run(app, [session]() mutable {
        app::game::TerminationSignals::EndFrameLoop();
        Quorin::xDebug::Log("The window is closed; the game ends");
        session.reset();
    });
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const auto options =
        app::game::SoakOptions::Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (!options) {
        std::cerr << "xiangqi: " << options.Error() << '\n' << app::game::SoakOptions::Usage();
        return 2;
    }
    if (options.Value().help) {
        std::cout << app::game::SoakOptions::Usage();
        return 0;
    }
    // First of all, so a signal during the start-up ends the program at once.
    app::game::TerminationSignals::Install();
    const int status =
        options.Value().soak ? app::game::SoakRun::Run(options.Value(), std::cout) : RunGame();
    // Everything is closed: a window closed on a signal now ends the program by it.
    app::game::TerminationSignals::EndIfReceived();
    return status;
}
