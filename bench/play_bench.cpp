// Taking moves back and continuing a kept game: the time from the call to the restored board
// (pieces, captured rows, markers and check state redrawn) for games of 40, 120 and 240 plies.
// Both restart the game and replay its moves at once, so the cost grows with the game; a frame
// lasts 16.7 ms at 60 per second.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "board/SquareName.h"
#include "room/SavedGame.h"
#include "tests/room/RoomFixture.h"

namespace {

using roomtest::RoomFixture;

// A game of `plies` legal moves from the Classic start, each side picking among its moves by a
// fixed sequence, played without a bot; it stops early at a game's end.
std::vector<std::string> MadeUpGame(RoomFixture& room, const game::GameStart& start, int plies) {
    game::GameStart free = start;
    free.botTeam.reset();
    std::vector<std::string> moves;
    uint32_t state = 12345;
    room.room->Replay(free, moves);
    for (int ply = 0; ply < plies && !room.room->IsGameOver(); ++ply) {
        std::vector<std::string> legal;
        const auto& pieces = room.room->CurrentTeam() == board::Team::Red
                                 ? room.room->RedChessLst()
                                 : room.room->BlackChessLst();
        for (board::Chess* chess : std::vector<board::Chess*>(pieces))
            for (const board::CustomVector2& to : room.room->LegalDestinations(*chess))
                legal.push_back(board::SquareName::ToMove(chess->currentPosition, to));
        if (legal.empty()) break;
        state = state * 1103515245u + 12345u;
        moves.push_back(legal[(state >> 8) % legal.size()]);
        if (!room.room->Replay(free, moves)) break;
    }
    // Red to move at the end, as when the player taps undo.
    if (moves.size() % 2 == 1) moves.pop_back();
    return moves;
}

void undoTakesBackAMovePair(benchmark::State& state) {
    RoomFixture room;
    room.NewClassic(0);
    const game::GameStart start = room.room->StartOfGame();
    const std::vector<std::string> moves =
        MadeUpGame(room, start, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        room.room->Replay(start, moves);
        state.ResumeTiming();
        const bool undone = room.room->Undo();
        benchmark::DoNotOptimize(undone);
    }
    state.counters["plies"] = static_cast<double>(moves.size());
}
BENCHMARK(undoTakesBackAMovePair)
    ->Arg(40)
    ->Arg(120)
    ->Arg(240)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The kept text read and checked, then the game rebuilt from it.
void resumeFromTheKeptText(benchmark::State& state) {
    RoomFixture room;
    room.NewClassic(0);
    room::SavedGame saved;
    saved.start = room.room->StartOfGame();
    saved.moves = MadeUpGame(room, saved.start, static_cast<int>(state.range(0)));
    const std::string text = saved.ToText();
    for (auto _ : state) {
        std::string error;
        const auto read = room::SavedGame::FromText(text, error);
        const bool replayed = read && room.room->Replay(read->start, read->moves);
        benchmark::DoNotOptimize(replayed);
    }
    state.counters["plies"] = static_cast<double>(saved.moves.size());
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(resumeFromTheKeptText)
    ->Arg(40)
    ->Arg(120)
    ->Arg(240)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
