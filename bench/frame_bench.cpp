// Drawing speed of the game window on SDL's software renderer at 720 x 1280 (offscreen video
// driver): one frame of the full board (32 pieces, ten markers, a banner), the start-up from
// nothing to the first frame shown, art generation included, and the game's own start-up: the
// first scene with every manager and its assets, to the first frame of the splash.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <sstream>

#include "app/game/FirstScene.h"
#include "app/game/PreviewBoard.h"
#include "app/game/PreviewWidgets.h"
#include "art/ArtLibrary.h"
#include "art/ArtNames.h"
#include "host/audio/SilentAudio.h"
#include "host/sdl/AssetFolder.h"
#include "host/sdl/SdlApp.h"
#include "sound/SoundManager.h"

namespace {

using art::ArtNames;

constexpr float kFrame = 1.0f / 60.0f;

// The headless window, or null after marking the benchmark skipped with the reason.
std::unique_ptr<host::sdl::SdlApp> OpenHeadless(benchmark::State& state) {
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::ostringstream diagnostics;
    auto app = host::sdl::SdlApp::Create(host::sdl::AppOptions::Headless(720, 1280),
                                         art::ArtLibrary::Factory(), diagnostics);
    if (!app) state.SkipWithError(diagnostics.str().c_str());
    return app;
}

// Times opening the window, building its scene and drawing the first frame; closing is not
// counted.
void TimeStartup(benchmark::State& state, const std::function<bool(host::sdl::SdlApp&)>& build) {
    for (auto _ : state) {
        auto app = OpenHeadless(state);
        if (!app) return;
        if (!build(*app)) {
            state.SkipWithError("the scene could not be built");
            return;
        }
        app->Step(kFrame);
        state.PauseTiming();
        app.reset();
        state.ResumeTiming();
    }
}

// The board in the Classic start with ten move markers and the turn banner.
void BuildScene(host::sdl::SdlApp& app) {
    host::Node& root = app.GetScene().Root();
    app::game::PreviewBoard board(root);
    board.Board().SetLocalPosition({0.0f, -40.0f});
    const std::string_view markers[] = {ArtNames::kLastMove, ArtNames::kDestination};
    for (int i = 0; i < 10; ++i) {
        board.AddMarker(i == 0 ? ArtNames::kSelection : markers[i % 2], {i % 9, 4 + i % 2});
    }
    host::Node& banner = app::game::PreviewWidgets::AddBanner(
        root, "Banner", ArtNames::kBannerRed, {640.0f, 96.0f},
        "<b>Đến lượt bạn!</b>  <color=#FFE08A>轮到你了！</color>");
    banner.SetLocalPosition({0.0f, 520.0f});
}

void boardFrame(benchmark::State& state) {
    auto app = OpenHeadless(state);
    if (!app) return;
    BuildScene(*app);
    // The first frame draws the art and renders the texts; later frames reuse them.
    app->Step(kFrame);
    for (auto _ : state)
        app->Step(kFrame);
    state.counters["draw_calls"] = app->Renderer().LastDrawCalls();
}
BENCHMARK(boardFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void startupToFirstFrame(benchmark::State& state) {
    TimeStartup(state, [](host::sdl::SdlApp& app) {
        BuildScene(app);
        return true;
    });
}
BENCHMARK(startupToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void gameStartupToFirstFrame(benchmark::State& state) {
    // Outlives every window of the run: the sound manager plays through it.
    host::SilentAudio audio(Quorin::MiniSound::SoundManager::MixerRouting());
    TimeStartup(state, [&audio](host::sdl::SdlApp& app) {
        app::game::FirstSceneSetup setup;
        setup.assetFolder = host::sdl::AssetFolder::Root();
        return static_cast<bool>(app::game::FirstScene::Build(app.GetScene().Root(), audio, setup));
    });
}
BENCHMARK(gameStartupToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
