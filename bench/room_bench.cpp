// The game room's speed: the longest frame of the main thread while the bot searches at its
// strongest built-in level (every frame drawn by the software renderer at 720 x 1280 and
// presented, as the game's frame loop does), the frame of a tap on a piece until its markers show,
// and the bot's reply time per level over a set of positions.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/Engine.h"
#include "engine/EngineCode.h"
#include "tests/room/RoomFixture.h"

namespace {

using Clock = std::chrono::steady_clock;
using roomtest::RoomFixture;
using roomtest::RoomOptions;

constexpr int kTopLevel = EngineCode::LEVEL_COUNT - 1;

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// The median of a non-empty list.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2.0;
}

RoomOptions WithVideo() {
    RoomOptions options;
    options.video = true;
    return options;
}

// A frame of the game: the scene's update, then the drawing and its presentation.
double TimedFrame(RoomFixture& room) {
    const auto start = Clock::now();
    room.Driver().AdvanceFrames(1);
    host::sdl::SdlApp& app = *room.Driver().App();
    app.Renderer().Draw(app.GetScene());
    SDL_RenderPresent(app.Window().Renderer());
    return Milliseconds(Clock::now() - start);
}

// The bot moves first at the top level; frames run until its move has slid into place.
void frameDuringTopLevelSearch(benchmark::State& state) {
    RoomFixture room(WithVideo());
    if (!room.Driver().HasVideo()) {
        state.SkipWithError(room.Driver().Messages().c_str());
        return;
    }
    // The first drawing makes the art's textures; it is not counted.
    room.Driver().Capture();
    std::vector<double> frames;
    for (auto _ : state) {
        room.NewClassic(kTopLevel, true);
        while (room.room->IsBotTurnRunning() || room.room->IsMoving())
            frames.push_back(TimedFrame(room));
    }
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["frame_max_ms"] = *std::max_element(frames.begin(), frames.end());
    state.counters["frame_median_ms"] = Median(frames);
    std::sort(frames.begin(), frames.end());
    state.counters["frame_p99_ms"] = frames[frames.size() * 99 / 100];
}
BENCHMARK(frameDuringTopLevelSearch)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// A tap on Red's cannon: the frame that routes it, and whether its markers show after it.
void tapToMarkers(benchmark::State& state) {
    RoomFixture room(WithVideo());
    if (!room.Driver().HasVideo()) {
        state.SkipWithError(room.Driver().Messages().c_str());
        return;
    }
    room.NewClassic();
    room.Driver().AdvanceFrames(2);
    const board::CustomVector2 cannon{7, 7};
    std::vector<double> taps;
    std::vector<double> tapsDrawn;
    bool shownInTapFrame = true;
    for (auto _ : state) {
        const auto start = Clock::now();
        const bool tapped = room.TapPiece(cannon);
        const auto routed = Clock::now();
        shownInTapFrame = shownInTapFrame && tapped && !room.MarkedSquares().empty();
        benchmark::DoNotOptimize(room.Driver().Capture());
        const auto drawn = Clock::now();
        taps.push_back(Milliseconds(routed - start));
        tapsDrawn.push_back(Milliseconds(drawn - start));
        state.PauseTiming();
        room.TapPiece(cannon);  // deselects
        state.ResumeTiming();
    }
    state.counters["markers_in_tap_frame"] = shownInTapFrame ? 1 : 0;
    state.counters["tap_frame_median_ms"] = Median(taps);
    state.counters["tap_frame_max_ms"] = *std::max_element(taps.begin(), taps.end());
    state.counters["tap_drawn_median_ms"] = Median(tapsDrawn);
}
BENCHMARK(tapToMarkers)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(50);

// The start and positions a few random legal plies from it, always the same ones.
std::vector<std::string> Positions(int count) {
    std::vector<std::string> positions;
    ChineseChessAIAPI::Engine engine;
    std::mt19937 random(20240601);
    const std::string start = "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w";
    for (int i = 0; static_cast<int>(positions.size()) < count; ++i) {
        engine.setBoard(start, 0);
        const int plies = 2 * (i % 6);
        bool stuck = false;
        for (int ply = 0; ply < plies && !stuck; ++ply) {
            const std::vector<MoveStackItem> legal = engine.generateLegalMoves();
            stuck = legal.empty();
            if (!stuck) engine.makeMove(legal[random() % legal.size()].move);
        }
        if (stuck) continue;
        std::string fen =
            engine.PlacementText() + (engine.GetSide() == ChineseChessAIAPI::RED ? " w" : " b");
        if (std::find(positions.begin(), positions.end(), fen) == positions.end())
            positions.push_back(std::move(fen));
    }
    return positions;
}

// Fewer positions at the top level, which may think for its full time limit each time.
int PositionsAt(int level) {
    return level <= 6 ? 20 : 8;
}

void botReply(benchmark::State& state) {
    EngineCode::LoadBotTableFile(std::string(XQ_ASSET_DIR) + "/bots.json");
    const int level = static_cast<int>(state.range(0));
    const std::vector<std::string> positions = Positions(PositionsAt(level));
    // The first search builds the shared engine and its table; it is not counted.
    EngineCode::GetBestMove(positions.front(), 0, 0, "");
    std::vector<double> replies;
    for (auto _ : state) {
        for (const std::string& fen : positions) {
            const auto start = Clock::now();
            benchmark::DoNotOptimize(EngineCode::GetBestMove(fen, 0, level, ""));
            replies.push_back(Milliseconds(Clock::now() - start));
        }
    }
    state.counters["positions"] = static_cast<double>(positions.size());
    state.counters["reply_median_ms"] = Median(replies);
    state.counters["reply_worst_ms"] = *std::max_element(replies.begin(), replies.end());
}
BENCHMARK(botReply)
    ->DenseRange(0, kTopLevel)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
