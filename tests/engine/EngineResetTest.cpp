// Reusing an engine: Reset() makes it behave as a new one, and the transposition table is
// cleared on a load only when a search wrote it, with the same results as clearing it always.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "helper/SeededRandom.h"

namespace {

using namespace xqtest;

constexpr const char* kMiddlegame =
    "r1ba1a3/4kn3/2n1b4/pNp1p1p1p/4c4/6P2/P1P2R2P/1CcC5/9/2BAKAB2 w";
constexpr const char* kHideMiddlegame =
    "xxxxkxxxx/9/1x5x1/x1x1x1x1x/9/6P2/X1X1X3X/1X5X1/9/XXXXKXXXX b";

// Every line a search logs, without its elapsed milliseconds, and its node count. The Hide
// game's random evaluation term is seeded alike for every search.
struct Outcome {
    std::vector<std::string> lines;
    int64_t nodes = 0;
    bool operator==(const Outcome&) const = default;
};

Outcome search(Engine& engine, const char* fen, int mode, int depth) {
    Outcome outcome;
    engine.SetLogSink([&outcome](const std::string& line) {
        const size_t at = line.find(" time ");
        outcome.lines.push_back(at == std::string::npos
                                    ? line
                                    : line.substr(0, at) + line.substr(line.find(" pv ", at)));
    });
    engine.setBoard(fen, mode);
    const Helper::SeededRandom seeded(7);
    engine.searchPosition(depth, "");
    engine.SetLogSink(nullptr);
    outcome.nodes = engine.GetNodes();
    return outcome;
}

TEST(EngineReset, AResetEngineSearchesLikeANewOne) {
    struct Job {
        const char* fen;
        int mode;
        int depth;
    };
    const Job jobs[] = {
        {kMiddlegame, kClassic, 4},
        {kHideMiddlegame, kHide, 4},
        {"3akab2/9/1cn1b1n2/p3p1C1p/2p6/6P2/P3P3P/2N1C4/4A4/2BAK1BNR b", kClassic, 4}};
    auto reused = std::make_unique<Engine>();
    reused->setHashSize(4);
    for (int round = 0; round < 2; ++round) {
        for (const Job& job : jobs) {
            SCOPED_TRACE(job.fen);
            auto fresh = std::make_unique<Engine>();
            fresh->setHashSize(4);
            const Outcome expected = search(*fresh, job.fen, job.mode, job.depth);
            // Leave keys drawn, a written table, a node limit, a ban and moves behind.
            reused->SetNodeLimit(300);
            search(*reused, kMiddlegame, kClassic, 5);
            reused->loadMoves("b8a6");
            reused->Reset();
            EXPECT_FALSE(reused->HasPosition());
            EXPECT_EQ(reused->GetNodeLimit(), 0);
            EXPECT_EQ(reused->GetRandomState(), Engine::KEY_SEED);
            EXPECT_EQ(reused->GetMoveStackSize(), 0);
            EXPECT_EQ(reused->GetHashEntries(), fresh->GetHashEntries()) << "the size is kept";
            EXPECT_EQ(search(*reused, job.fen, job.mode, job.depth), expected);
        }
    }
}

TEST(EngineReset, KeepsItsWiring) {
    Engine engine;
    std::vector<std::string> lines;
    engine.SetLogSink([&lines](const std::string& line) { lines.push_back(line); });
    const std::atomic<bool> stop{true};
    engine.SetStopSignal(&stop);
    engine.SetHashEntries(5000);
    engine.Reset();
    EXPECT_EQ(engine.GetHashEntries(), 5000);
    engine.setBoard(kMiddlegame, kClassic);
    EXPECT_EQ(engine.searchPosition(4, ""), 0) << "the stop signal still ends the search";
    EXPECT_THAT(lines, testing::Contains("bestmove xxxx"));
}

TEST(EngineReset, SmallTablesAreClampedAndSearch) {
    Engine engine;
    std::vector<std::string> lines;
    engine.SetLogSink([&lines](const std::string& line) { lines.push_back(line); });
    engine.SetHashEntries(1);
    EXPECT_EQ(engine.GetHashEntries(), Engine::MIN_HASH_ENTRIES);
    EXPECT_THAT(lines, testing::ElementsAre("Hash table initialized with 1024 entries"));
    engine.SetHashEntries(1 << 30);
    EXPECT_EQ(engine.GetHashEntries(), Engine::MAX_HASH_ENTRIES);
    EXPECT_EQ(Engine::HashEntriesFor(128), Engine::MAX_HASH_ENTRIES);
    EXPECT_EQ(Engine::HashEntriesFor(1), Engine::HashEntriesFor(Engine::MIN_HASH_MEGABYTES));
    engine.SetHashEntries(Engine::MIN_HASH_ENTRIES);
    engine.setBoard("4k4/R8/1R7/9/9/9/3P5/9/9/3K5 w", kClassic);
    EXPECT_EQ(Engine::moveToString(engine.searchPosition(3, "")), "b7b9");
}

TEST(EngineReset, ALoadAfterASearchStartsFromAnEmptyTable) {
    // The keys go on with the generator's sequence from load to load, so each pair loads the
    // same positions in the same order; only whether the first one was searched differs.
    for (const int entries : {Engine::MIN_HASH_ENTRIES, Engine::HashEntriesFor(4)}) {
        SCOPED_TRACE(entries);
        auto searched = std::make_unique<Engine>();
        auto loadedOnly = std::make_unique<Engine>();
        searched->SetHashEntries(entries);
        loadedOnly->SetHashEntries(entries);
        search(*searched, kMiddlegame, kClassic, 4);
        loadedOnly->setBoard(kMiddlegame, kClassic);
        EXPECT_EQ(search(*searched, kMiddlegame, kClassic, 4),
                  search(*loadedOnly, kMiddlegame, kClassic, 4));
        // So does a new table size after a search.
        searched->SetHashEntries(entries + 1);
        loadedOnly->SetHashEntries(entries + 1);
        EXPECT_EQ(search(*searched, kHideMiddlegame, kHide, 3),
                  search(*loadedOnly, kHideMiddlegame, kHide, 3));
    }
}

}  // namespace
