// The game's screens as a player sees them, on the offscreen driver with the software renderer
// at 720 x 1280: the real time from the start to the first drawn frame (the splash) and to the
// first drawn frame of the main menu (the splash's waits included), and from the tap on Classic
// to the first drawn frame of the board; the frame of the board with all pieces, with and
// without both result banners' loops running; and how many frames the loop draws on a still
// menu and a still board.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/game/FirstScene.h"
#include "app/game/GameScreens.h"
#include "screens/InroomLayout.h"
#include "screens/UIMainScreenView.h"
#include "sound/SoundManager.h"
#include "tests/support/InstalledStores.h"
#include "tests/support/driver/HeadlessDriver.h"

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration duration) {
    return std::chrono::duration<double>(duration).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

// The game's first scene on the headless driver, the language already chosen (a later start).
class Game {
  public:
    Game() : driver_({}, Quorin::MiniSound::SoundManager::MixerRouting()) {
        stores_.Plain().SetInt(screens::UIMainScreenView::kLanguageIdKey, 0);
        for (const std::string& clip : app::game::FirstScene::SoundClips())
            driver_.Audio().AddClip(clip, 1.0);
    }

    bool Start(std::string& error) {
        if (!driver_.HasVideo()) {
            error = driver_.Messages();
            return false;
        }
        app::game::FirstSceneSetup setup;
        setup.assetFolder = XQ_ASSET_DIR;
        setup.deviceId = [] { return std::string("bench-device"); };
        app::game::GameScreens::AddTo(setup, {[] {}, [](std::string_view) { return true; },
                                              [](std::string_view) { return true; }});
        auto built = app::game::FirstScene::Build(driver_.Scene().Root(), driver_.Audio(), setup);
        if (!built) error = built.Error();
        made_ = built ? built.Value() : app::game::FirstSceneObjects{};
        return static_cast<bool>(built);
    }

    xqtest::HeadlessDriver& Driver() { return driver_; }
    host::sdl::SdlApp& App() { return *driver_.App(); }

    host::Node* InScreen(std::string_view screen, std::string_view name) {
        host::Node* top = driver_.Find("Screens/" + std::string(screen));
        return top != nullptr ? top->FindInDescendants(name) : nullptr;
    }
    bool IsShown(std::string_view screen) {
        host::Node* node = driver_.Find("Screens/" + std::string(screen));
        return node != nullptr && node->ActiveInHierarchy();
    }

    // Frames of the game's own loop (real deltas, 60 a second, drawn when changed) until
    // `done` holds after a drawn frame; false after `limit` seconds.
    bool RunUntil(const std::function<bool()>& done, double limit = 20.0) {
        const auto end = Clock::now() + std::chrono::duration<double>(limit);
        auto last = Clock::now();
        while (Clock::now() < end) {
            const auto now = Clock::now();
            const float delta = static_cast<float>(std::max(Seconds(now - last), 1e-4));
            last = now;
            const long drawn = App().DrawnFrames();
            App().Step(std::min(delta, 0.25f));
            if (App().DrawnFrames() > drawn && done()) return true;
            SDL_Delay(16);
        }
        return false;
    }

  private:
    xqtest::InstalledStores stores_;
    xqtest::HeadlessDriver driver_;
    app::game::FirstSceneObjects made_;
};

// The start as the program makes it (SDL and the window, the art, the first scene), the splash,
// then a tap on Classic. Real time throughout.
void startToMenuAndBoard(benchmark::State& state) {
    for (auto _ : state) {
        const auto start = Clock::now();
        Game game;
        std::string error;
        if (!game.Start(error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        if (!game.RunUntil([] { return true; })) {
            state.SkipWithError("nothing was drawn");
            return;
        }
        state.counters["to_first_frame_s"] = Seconds(Clock::now() - start);
        if (!game.RunUntil([&game] { return game.IsShown("UIMainScreenView"); })) {
            state.SkipWithError("the main menu did not show");
            return;
        }
        state.counters["to_menu_s"] = Seconds(Clock::now() - start);
        game.Driver().AdvanceFrames(1);
        host::Node* classic = game.InScreen("UIMainScreenView", "ClassicButton");
        if (classic == nullptr) {
            state.SkipWithError("no Classic button");
            return;
        }
        const auto tap = Clock::now();
        game.Driver().Scene().GetInput().PushTap(classic->WorldRect().Center());
        if (!game.RunUntil([&game] { return game.IsShown("UIInroomView"); })) {
            state.SkipWithError("the board did not show");
            return;
        }
        state.counters["tap_to_board_s"] = Seconds(Clock::now() - tap);
    }
}
BENCHMARK(startToMenuAndBoard)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// Opens a Classic board through the menu (simulated time).
bool OpenBoard(Game& game, benchmark::State& state) {
    std::string error;
    if (!game.Start(error)) {
        state.SkipWithError(error.c_str());
        return false;
    }
    game.Driver().AdvanceSeconds(2.5f);
    host::Node* classic = game.InScreen("UIMainScreenView", "ClassicButton");
    if (classic == nullptr || !game.Driver().TapPath(classic->Path())) {
        state.SkipWithError("no Classic button");
        return false;
    }
    game.Driver().AdvanceSeconds(1.0f);
    if (!game.IsShown("UIInroomView")) {
        state.SkipWithError("the board did not show");
        return false;
    }
    return true;
}

// A frame of the board with every piece as the game's loop makes it: the scene's update, then
// the drawing and its presentation when the picture changed (drawn_share: how many frames
// drew). Argument 0: the still board, drawn every frame all the same; 1: both result banners
// on, their loops running; 2: the same without the victory's turning light, to show its share.
void boardFrame(benchmark::State& state) {
    Game game;
    if (!OpenBoard(game, state)) return;
    if (state.range(0) != 0) {
        for (const std::string_view name :
             {screens::InroomLayout::kGameOver, screens::InroomLayout::kVictory,
              screens::InroomLayout::kLose}) {
            if (host::Node* node = game.InScreen("UIInroomView", name)) node->SetActive(true);
        }
    }
    if (state.range(0) == 2) {
        host::Node* light = game.InScreen("UIInroomView", screens::InroomLayout::kLight);
        if (light != nullptr) light->SetActive(false);
    }
    game.Driver().AdvanceSeconds(0.5f);
    // The first drawing makes the textures; it is not counted.
    game.App().Draw();
    const long drawnBefore = game.App().DrawnFrames();
    std::vector<double> frames;
    for (auto _ : state) {
        const auto start = Clock::now();
        if (state.range(0) == 0) game.App().RequestRedraw();
        game.App().Step(xqtest::HeadlessDriver::kFrame);
        frames.push_back(Seconds(Clock::now() - start) * 1000.0);
    }
    state.counters["drawn_share"] = static_cast<double>(game.App().DrawnFrames() - drawnBefore) /
                                    static_cast<double>(frames.size());
    state.counters["frame_median_ms"] = Median(frames);
    std::sort(frames.begin(), frames.end());
    state.counters["frame_p99_ms"] = frames[frames.size() * 99 / 100];
    state.counters["frame_max_ms"] = frames.back();
}
BENCHMARK(boardFrame)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(600);

// The share of frames the loop draws while nothing moves, on the menu and on a board waiting
// for the player, and what a skipped frame costs (update and signature).
void stillScreens(benchmark::State& state) {
    Game game;
    std::string error;
    if (!game.Start(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    game.Driver().AdvanceSeconds(3.0f);
    auto measure = [&game](std::vector<double>& costs) {
        const long before = game.App().DrawnFrames();
        for (int i = 0; i < 120; ++i) {
            const auto start = Clock::now();
            game.App().Step(xqtest::HeadlessDriver::kFrame);
            costs.push_back(Seconds(Clock::now() - start) * 1000.0);
        }
        return static_cast<double>(game.App().DrawnFrames() - before);
    };
    std::vector<double> menuCosts;
    std::vector<double> boardCosts;
    double menuDrawn = 0;
    double boardDrawn = 0;
    for (auto _ : state) {
        menuDrawn = measure(menuCosts);
        host::Node* classic = game.InScreen("UIMainScreenView", "ClassicButton");
        if (classic == nullptr || !game.Driver().TapPath(classic->Path())) {
            state.SkipWithError("no Classic button");
            return;
        }
        game.Driver().AdvanceSeconds(2.0f);
        boardDrawn = measure(boardCosts);
    }
    state.counters["menu_drawn_of_120"] = menuDrawn;
    state.counters["board_drawn_of_120"] = boardDrawn;
    state.counters["menu_frame_median_ms"] = Median(menuCosts);
    state.counters["board_frame_median_ms"] = Median(boardCosts);
}
BENCHMARK(stillScreens)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
