#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/engine/BenchSuite.h"
#include "engine/Engine.h"
#include "helper/SeededRandom.h"

namespace {

using engine_cli::BenchSuite;
using Engine = ChineseChessAIAPI::Engine;

enum class Run {
    Bench,   // the line `xiangqi-engine bench` prints for the position
    Search,  // a fixed-depth search of the position on a fresh engine, draws seeded alike
};

struct Figure {
    Run run;
    std::string_view position;  // a name of BenchSuite::searchEntries()
    int depth;
    uint64_t nodes;
    std::string_view bestMove;
};

// The bench signature: the node counts and best moves of the search. Any change to the search,
// the move generation, the evaluation, the move ordering or the hash keys that alters one of
// these figures must change them here in the same commit, on purpose, saying why; a change
// meant to keep the search as it is must leave every figure as it stands.
constexpr Figure SIGNATURE[] = {
    {Run::Bench, "opening", 7, 8590852, "b2c2"},    {Run::Bench, "developed", 7, 7263569, "i9h9"},
    {Run::Bench, "middlegame", 7, 1692592, "g6g7"}, {Run::Bench, "attack", 8, 11492129, "g2h4"},
    {Run::Bench, "endgame", 9, 9216125, "e2c4"},    {Run::Bench, "hide start", 7, 4621066, "b2b9"},
    {Run::Search, "opening", 3, 8069, "b0c2"},      {Run::Search, "opening", 4, 42985, "h2c2"},
    {Run::Search, "opening", 5, 219772, "h2c2"},    {Run::Search, "developed", 4, 22897, "i9h9"},
    {Run::Search, "middlegame", 5, 60296, "g6g7"},  {Run::Search, "attack", 5, 67823, "g2f4"},
    {Run::Search, "endgame", 5, 21380, "g0f0"},     {Run::Search, "hide start", 4, 16631, "b2b9"},
};
// The bench's last line starts with the sum of its node counts.
constexpr uint64_t BENCH_TOTAL_NODES = 42876333;

const BenchSuite::Entry& entryNamed(std::string_view name) {
    for (const BenchSuite::Entry& entry : BenchSuite::searchEntries())
        if (entry.name == name) return entry;
    ADD_FAILURE() << "no bench position is named " << name;
    return BenchSuite::searchEntries().front();
}

std::vector<std::string> benchLines() {
    std::ostringstream out;
    BenchSuite::runSearch(out);
    std::vector<std::string> lines;
    std::istringstream in(out.str());
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::string lineOf(std::string_view name, int depth, uint64_t nodes, std::string_view move) {
    return std::string(name) + " depth " + std::to_string(depth) + " nodes " +
           std::to_string(nodes) + " bestmove " + std::string(move);
}

std::string searchLine(const Figure& figure) {
    const BenchSuite::Entry& entry = entryNamed(figure.position);
    const Helper::SeededRandom seeded(BenchSuite::RANDOM_SEED);
    auto engine = std::make_unique<Engine>();
    engine->setBoard(entry.fen, entry.mode);
    engine->resetTimeControl();
    const int move = engine->searchPosition(figure.depth, {});
    return lineOf(entry.name, figure.depth, static_cast<uint64_t>(engine->GetNodes()),
                  Engine::moveToString(move));
}

TEST(BenchSignature, NodeCountsAndBestMovesStayAsPinned) {
    const std::vector<std::string> bench = benchLines();
    ASSERT_EQ(bench.size(), BenchSuite::searchEntries().size() + 1);
    size_t benchLine = 0;
    for (const Figure& figure : SIGNATURE) {
        const std::string expected =
            lineOf(figure.position, figure.depth, figure.nodes, figure.bestMove);
        if (figure.run == Run::Bench) {
            EXPECT_EQ(bench[benchLine++], expected) << "bench line " << benchLine;
        } else {
            EXPECT_EQ(searchLine(figure), expected) << "fixed-depth search";
        }
    }
    EXPECT_EQ(benchLine, BenchSuite::searchEntries().size()) << "every bench line is pinned";
    EXPECT_EQ(bench.back().substr(0, bench.back().find(" ms ")),
              "nodes " + std::to_string(BENCH_TOTAL_NODES));
}

}  // namespace
