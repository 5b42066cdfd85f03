// Engine speed: perft (make and take back at every leaf), fixed-depth search (plain and
// selective), evaluation.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"

using Engine = ChineseChessAIAPI::Engine;

namespace {

const char* const START = "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w - - 0 1";
const char* const MIDDLEGAME = "r1bakab1r/9/1cn3nc1/p1p1p1p1p/9/2P6/P3P1P1P/1CN1C1N2/9/R1BAKAB1R w";
// Goes with mode 1 in the capture that uses it, while the other two positions are searched with
// mode 0.
const char* const HIDE_START = "xxxxkxxxx/9/1x5x1/x1x1x1x1x/9/9/X1X1X1X1X/1X5X1/9/XXXXKXXXX w";

// The position is set once, outside the timed loop, so Perft has to leave the board as it found it
// for every iteration to count the same tree.
void perftStart(benchmark::State& state) {
    Engine engine;
    engine.setBoard(START, 0);
    const int depth = static_cast<int>(state.range(0));
    uint64_t leaves = 0;
    for (auto _ : state)
        leaves += engine.Perft(depth);
    // The leaves of all iterations are summed, and kIsRate divides that sum by the measured time,
    // which is CPU time here because UseRealTime is not set.
    state.counters["leaves/s"] =
        benchmark::Counter(static_cast<double>(leaves), benchmark::Counter::kIsRate);
}
BENCHMARK(perftStart)->Arg(4)->Arg(5)->Unit(benchmark::kMillisecond);

void search(benchmark::State& state, const char* fen, int mode, int depth, bool selective) {
    Engine engine;
    engine.SetSelectiveSearch(selective);
    int64_t nodes = 0;
    for (auto _ : state) {
        // Set again for each iteration so that every search starts from the same position; the
        // engine object and its selective setting are kept.
        engine.setBoard(fen, mode);
        benchmark::DoNotOptimize(engine.searchPosition(depth, ""));
        nodes += engine.GetNodes();
    }
    state.counters["nodes/s"] =
        benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsRate);
}
// The arguments after the name go to search in order: position, mode, depth, selective. This one
// is reported as search/start_depth7.
BENCHMARK_CAPTURE(search, start_depth7, START, 0, 7, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(search, middlegame_depth6, MIDDLEGAME, 0, 6, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(search, hide_start_depth5, HIDE_START, 1, 5, false)
    ->Unit(benchmark::kMillisecond);
// The strong levels' selective search: the depths it reaches within their time.
BENCHMARK_CAPTURE(search, selective_start_depth10, START, 0, 10, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(search, selective_middlegame_depth10, MIDDLEGAME, 0, 10, true)
    ->Unit(benchmark::kMillisecond);

void evaluate(benchmark::State& state) {
    Engine engine;
    engine.setBoard(MIDDLEGAME, 0);
    for (auto _ : state)
        benchmark::DoNotOptimize(engine.evaluate());
}
BENCHMARK(evaluate);

void generateCaptures(benchmark::State& state) {
    Engine engine;
    engine.setBoard(MIDDLEGAME, 0);
    // Allocated once at the engine's maximum before timing starts, so the loop measures generation
    // without allocation.
    std::vector<Engine::ScoredMove> moves(Engine::MAX_MOVES);
    for (auto _ : state)
        benchmark::DoNotOptimize(engine.generateMoves(1, moves.data()));
}
BENCHMARK(generateCaptures);

}  // namespace

BENCHMARK_MAIN();
