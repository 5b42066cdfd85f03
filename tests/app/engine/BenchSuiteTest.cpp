/*
 * Checks the bench's search and perft position tables: every entry must load into a new engine and
 * have a move to play, and the entries pinned by place make reordering a table fail.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "app/engine/BenchSuite.h"
#include "app/engine/PositionSetup.h"

namespace {

using engine_cli::BenchSuite;
using engine_cli::PositionSetup;

TEST(BenchSuite, EveryPositionIsALegalGameWithMovesToPlay) {
    for (const auto& table : {BenchSuite::searchEntries(), BenchSuite::perftEntries()}) {
        // Starts empty for each table, so a name may stand in both tables but not twice in one.
        std::set<std::string_view> names;
        for (const BenchSuite::Entry& entry : table) {
            SCOPED_TRACE(std::string(entry.name));
            EXPECT_TRUE(names.insert(entry.name).second) << "names are unique";
            auto engine = std::make_unique<ChineseChessAIAPI::Engine>();
            // A position that fails to load ends the whole test here, leaving later entries
            // unchecked.
            ASSERT_NO_THROW(PositionSetup(std::string(entry.fen), entry.mode).applyTo(*engine));
            // Depth one counts the moves available at once, so a mated position gives 0 and fails.
            EXPECT_GT(engine->Perft(1), 0u);
            EXPECT_GE(entry.depth, 1);
        }
    }
}

TEST(BenchSuite, SearchesSixPositionsIncludingTheHideStart) {
    const auto entries = BenchSuite::searchEntries();
    EXPECT_EQ(entries.size(), 6u);
    EXPECT_EQ(entries.back().fen, PositionSetup::HIDE_START);
    EXPECT_EQ(entries.back().mode, 1);
}

TEST(BenchSuite, PerftStartsWithTheStartPositionToDepthFive) {
    const auto& first = BenchSuite::perftEntries().front();
    EXPECT_EQ(first.fen, PositionSetup::CLASSIC_START);
    EXPECT_EQ(first.depth, 5);
}

}  // namespace
