// The game: opens the window, installs the stores of the data directory and the sound output,
// and builds the first scene, whose splash leads on to the main screen. Escape goes to the
// screen on top (the main screen quits); closing the window quits.
#include <SDL.h>

#include <iostream>
#include <memory>
#include <string>

#include "app/game/FirstScene.h"
#include "app/game/GameStores.h"
#include "app/game/MainScreenPlaceholder.h"
#include "art/ArtLibrary.h"
#include "config/PreferenceStores.h"
#include "host/device/DeviceIdentity.h"
#include "host/sdl/AssetFolder.h"
#include "host/sdl/OpenAudio.h"
#include "host/sdl/SdlApp.h"
#include "screens/SplashLayout.h"
#include "sound/SoundManager.h"

namespace {

// The start failed before the first frame: say why on the terminal and in a dialog.
int ReportStartFailure(const std::string& reason, SDL_Window* window) {
    const std::string message = "The game cannot start: " + reason;
    std::cerr << "xiangqi: " << message << '\n';
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Xiangqi", message.c_str(), window);
    return 1;
}

}  // namespace

int main() {
    const std::unique_ptr<game::GameStores> stores = game::GameStores::ForUser(host::StderrLog());
    // Declared before the app: the scene's sound manager uses it until the app ends.
    std::unique_ptr<host::Audio> audio;

    host::sdl::AppOptions options;
    // The app's own output would not carry the sound manager's mixer parameters.
    options.audioDevice = false;
    // The window's pictures are the drawn art.
    auto app = host::sdl::SdlApp::Create(options, art::ArtLibrary::Factory());
    if (!app) return 1;
    app->Renderer().SetClearColor(SplashLayout::kBackground);
    audio = host::sdl::OpenAudio(host::sdl::AssetFolder::Sounds(), std::cerr,
                                 Quorin::MiniSound::SoundManager::MixerRouting());

    host::DeviceIdentity identity(PreferenceStores::Plain());
    game::FirstSceneSetup setup;
    setup.assetFolder = host::sdl::AssetFolder::Root();
    setup.deviceId = [&identity] { return identity.UniqueId(); };
    // The window already keeps the screen awake and paces 60 frames a second.
    setup.viewTemplates.push_back(
        game::MainScreenPlaceholder::Make([&app] { app->RequestQuit(); }));

    auto built = game::FirstScene::Build(app->GetScene().Root(), *audio, std::move(setup));
    if (!built) return ReportStartFailure(built.Error(), app->Window().Window());
    app->Run();
    return 0;
}
