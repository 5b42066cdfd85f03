/*
 * Runs two fixed tables of positions, one through the search and one through the move counter, and
 * prints node counts that can be compared between runs. Each run sets up one engine, starts the
 * clock, then loads and runs the entries in table order, adding up the nodes. Both runs end in the
 * same totals line, so its speed figure also covers loading the positions and printing.
 */
#include "app/engine/BenchSuite.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "app/engine/GameModeName.h"
#include "app/engine/PositionSetup.h"
#include "engine/Engine.h"
#include "helper/SeededRandom.h"

namespace engine_cli {

using Engine = ChineseChessAIAPI::Engine;

namespace {

constexpr int CLASSIC = GameModeName::CLASSIC;
constexpr int HIDE = GameModeName::HIDE;

constexpr std::string_view DEVELOPED =
    "r1bakab1r/9/1cn3nc1/p1p1p1p1p/9/2P6/P3P1P1P/1C2C1N2/9/RNBAKAB1R b - - 0 1";
constexpr std::string_view MIDDLEGAME =
    "2bakab2/7r1/2n1c1n2/p3p1R1p/2p6/9/P1P1P3P/2N1C4/4A4/2BAK1B2 w - - 0 1";
constexpr std::string_view ATTACK =
    "2bak4/4a4/4b1n2/p1R1p3p/6r2/2P6/P3P3P/4B1N2/4A4/2B1KA3 w - - 0 1";
constexpr std::string_view ENDGAME = "3k5/4a4/3a5/9/9/9/9/4B4/4A4/3AK1R2 w - - 0 1";

// Depths chosen so that each table takes a few seconds on one core.
constexpr BenchSuite::Entry SEARCH_ENTRIES[] = {
    {"opening", PositionSetup::CLASSIC_START, CLASSIC, 7},
    {"developed", DEVELOPED, CLASSIC, 7},
    {"middlegame", MIDDLEGAME, CLASSIC, 7},
    {"attack", ATTACK, CLASSIC, 8},
    {"endgame", ENDGAME, CLASSIC, 9},
    {"hide start", PositionSetup::HIDE_START, HIDE, 7},
};

// Perft visits every legal line with no pruning, so its depths are smaller than the search's for
// the same positions.
constexpr BenchSuite::Entry PERFT_ENTRIES[] = {
    {"opening", PositionSetup::CLASSIC_START, CLASSIC, 5},
    {"middlegame", MIDDLEGAME, CLASSIC, 4},
    {"endgame", ENDGAME, CLASSIC, 6},
    {"hide start", PositionSetup::HIDE_START, HIDE, 4},
};

using Clock = std::chrono::steady_clock;

void writeTotals(std::ostream& out, uint64_t nodes, Clock::time_point start) {
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
    // A run shorter than a millisecond counts as 1 ms, which keeps the division below from
    // dividing by zero. Multiplying by 1000 first keeps the fraction: 2500 nodes in 2000 ms give
    // 1250 per second, where dividing first would give 1000.
    const int64_t ms = std::max<int64_t>(elapsed.count(), 1);
    out << "nodes " << nodes << " ms " << ms << " nps " << nodes * 1000 / ms << '\n' << std::flush;
}

}  // namespace

std::span<const BenchSuite::Entry> BenchSuite::searchEntries() {
    return SEARCH_ENTRIES;
}

std::span<const BenchSuite::Entry> BenchSuite::perftEntries() {
    return PERFT_ENTRIES;
}

void BenchSuite::runSearch(std::ostream& out) {
    auto engine = std::make_unique<Engine>();
    engine->resetTimeControl();
    uint64_t total = 0;
    const auto start = Clock::now();
    for (const Entry& entry : SEARCH_ENTRIES) {
        // A named object lives to the end of the iteration, so it covers both the setup and the
        // search; an unnamed temporary would be gone before either. Making a new one per entry
        // keeps an entry's draws independent of the entries before it.
        const Helper::SeededRandom seeded(RANDOM_SEED);
        PositionSetup(std::string(entry.fen), entry.mode).applyTo(*engine);
        const int move = engine->searchPosition(entry.depth, {});
        const auto nodes = static_cast<uint64_t>(engine->GetNodes());
        total += nodes;
        out << entry.name << " depth " << entry.depth << " nodes " << nodes << " bestmove "
            << Engine::moveToString(move) << '\n'
            << std::flush;
    }
    writeTotals(out, total, start);
}

void BenchSuite::runPerft(std::ostream& out) {
    auto engine = std::make_unique<Engine>();
    uint64_t total = 0;
    const auto start = Clock::now();
    for (const Entry& entry : PERFT_ENTRIES) {
        PositionSetup(std::string(entry.fen), entry.mode).applyTo(*engine);
        const uint64_t nodes = engine->Perft(entry.depth);
        total += nodes;
        out << entry.name << " depth " << entry.depth << " nodes " << nodes << '\n' << std::flush;
    }
    writeTotals(out, total, start);
}

}  // namespace engine_cli
