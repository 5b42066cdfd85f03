// The one path a bot's move is chosen by: the search within its limits, the excluded moves
// left out, and a weakened level's mistakes on top.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/BotWeakness.h"
#include "engine/EngineCode.h"
#include "engine/MoveChooser.h"

namespace {

using namespace xqtest;

// Checks the way from a level's settings to the move played. LimitsFor turns settings into Limits,
// and Choose applies them to the engine, searches without the excluded moves and passes the result
// through BotWeakness. The expected moves come from doing the same steps by hand on a separate
// engine, so both sides must start from a newly loaded position. The last test covers the table
// that the settings are read from.
constexpr const char* kMiddlegame =
    "r1ba1a3/4kn3/2n1b4/pNp1p1p1p/4c4/6P2/P1P2R2P/1CcC5/9/2BAKAB2 w";

TEST(MoveChooser, AnUnweakenedChoiceIsTheSearchsMove) {
    auto searched = loaded(kMiddlegame);
    searched->resetTimeControl();
    const int expected = searched->searchPosition(5, "");

    auto chosen = loaded(kMiddlegame);
    engine::MoveChooser::Limits limits;
    limits.depth = 5;
    EXPECT_EQ(engine::MoveChooser::Choose(*chosen, limits, {}), expected);
    // An equal node count rules out a different search that happens to end in the same move.
    EXPECT_EQ(chosen->GetNodes(), searched->GetNodes()) << "the very same search";
    EXPECT_FALSE(chosen->getTimeControl().timeSet) << "no deadline of its own";
}

TEST(MoveChooser, SetsTheDeadlineAndTheSearchKind) {
    auto engine = loaded(kMiddlegame);
    engine::MoveChooser::Limits limits;
    limits.depth = 2;
    limits.timeMs = 60000;
    limits.selective = true;
    engine::MoveChooser::Choose(*engine, limits, {});
    EXPECT_TRUE(engine->getTimeControl().timeSet);
    EXPECT_EQ(engine->getTimeControl().time, 60000);
    EXPECT_TRUE(engine->IsSelectiveSearch());
    // The same engine is used again on purpose: the deadline and the selective flag of the first
    // choice must not carry over into the second.
    limits.selective = false;
    limits.timeMs = 0;
    engine::MoveChooser::Choose(*engine, limits, {});
    EXPECT_FALSE(engine->IsSelectiveSearch());
    EXPECT_FALSE(engine->getTimeControl().timeSet) << "a choice without a deadline has none";
}

TEST(MoveChooser, LeavesOutTheExcludedMovesAndWeakensAsTheLevelSays) {
    auto engine = loaded(kMiddlegame);
    engine::MoveChooser::Limits limits;
    limits.depth = 3;
    const int best = engine::MoveChooser::Choose(*engine, limits, {});
    const std::vector<std::string> excluded = {Engine::moveToString(best)};
    // Reloads the position so that the second choice starts from the same state as the first.
    engine->setBoard(kMiddlegame, kClassic);
    const int other = engine::MoveChooser::Choose(*engine, limits, excluded);
    EXPECT_NE(other, 0);
    EXPECT_NE(other, best);

    // A weakened level plays what BotWeakness makes of the search's move, drawn from the seed.
    limits.weakness = engine::BotWeakness::FULL_OVERLOOK;
    limits.noiseSeed = 11;
    // Repeats the two steps by hand. The depth, the weakness and the seed must match those in
    // limits, or the two draws could differ.
    auto plain = loaded(kMiddlegame);
    const int searched = plain->searchPosition(3, "");
    const int weakened =
        engine::BotWeakness::Choose(*plain, searched, limits.weakness, limits.noiseSeed);
    auto chooser = loaded(kMiddlegame);
    EXPECT_EQ(engine::MoveChooser::Choose(*chooser, limits, {}), weakened);
}

TEST(MoveChooser, ALevelsLimitsAreItsSettings) {
    EngineCode::BotSettings settings;
    settings.time = 3;
    settings.depth = 7;
    settings.weakness = 22;
    settings.selective = 1;
    const engine::MoveChooser::Limits limits = EngineCode::LimitsFor(settings, 5);
    EXPECT_EQ(limits.depth, 7);
    // The setting is in seconds and the limit in milliseconds: 3 becomes 3000.
    EXPECT_EQ(limits.timeMs, 3000);
    EXPECT_TRUE(limits.selective);
    EXPECT_EQ(limits.weakness, 22);
    EXPECT_EQ(limits.noiseSeed, 5u);
}

TEST(EngineCodeCheck, EveryLevelIsRequiredWhenAsked) {
    nlohmann::json table = nlohmann::json::object();
    for (const std::string& name : EngineCode::botNames)
        table[name] = {{"time", 1}, {"depth", 1}};
    EXPECT_NO_THROW(EngineCode::CheckBotTable(table, true));
    table.erase("Prask");
    // With false, a table may lack levels; with true, the same table is refused and the missing
    // level is named.
    EXPECT_NO_THROW(EngineCode::CheckBotTable(table, false));
    try {
        EngineCode::CheckBotTable(table, true);
        // ADD_FAILURE, unlike FAIL, lets the test go on to the last check.
        ADD_FAILURE() << "a level is missing";
    } catch (const engine::EngineError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("level \"Prask\" is missing"));
    }
    // The level is present again, so this time its content is what causes the throw.
    table["Prask"] = {{"selective", 2}};
    EXPECT_THROW(EngineCode::CheckBotTable(table, true), engine::EngineError);
}

}  // namespace
