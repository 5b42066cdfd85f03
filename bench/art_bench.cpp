// Art generation speed: every picture at one scale from an empty cache (what a first frame
// needs), the board alone, and the font set-up.
#include <benchmark/benchmark.h>

#include <sstream>

#include "art/ArtLibrary.h"
#include "art/ArtNames.h"

using art::ArtLibrary;

namespace {

// Scale in hundredths, as benchmark arguments are integers.
float ScaleOf(const benchmark::State& state) {
    return static_cast<float>(state.range(0)) / 100.0f;
}

void allPictures(benchmark::State& state) {
    std::ostringstream diagnostics;
    ArtLibrary art({}, diagnostics);
    const float scale = ScaleOf(state);
    for (auto _ : state) {
        art.Clear();
        for (const auto name : art.Names())
            benchmark::DoNotOptimize(art.Get(name, scale));
    }
}
BENCHMARK(allPictures)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime();

void board(benchmark::State& state) {
    std::ostringstream diagnostics;
    ArtLibrary art({}, diagnostics);
    const float scale = ScaleOf(state);
    for (auto _ : state) {
        art.Clear();
        benchmark::DoNotOptimize(art.Get(art::ArtNames::kBoard, scale));
    }
}
BENCHMARK(board)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond)->UseRealTime();

// Creating the library: fontconfig's font lookup and SDL_ttf's start.
void fontSetUp(benchmark::State& state) {
    for (auto _ : state) {
        std::ostringstream diagnostics;
        ArtLibrary art({}, diagnostics);
        benchmark::DoNotOptimize(&art);
    }
}
BENCHMARK(fontSetUp)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
