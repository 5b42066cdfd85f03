// The bot front end: level settings from the bot table, best-move requests on the shared
// engine, and the opening-book chooser.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

#include "EngineTestSupport.h"
#include "engine/EngineCode.h"
#include "tests/support/NestedDocuments.h"

namespace {

using namespace xqtest;
using nlohmann::json;
using testing::HasSubstr;
using xqtest::kFarTooDeep;
using xqtest::kNestingLimit;
using xqtest::NestedArrays;
using xqtest::WithMember;

// Red mates at once with b7b9, its only mating move.
constexpr const char* kMateInOne = "4k4/R8/1R7/9/9/9/3P5/9/9/3K5 w";

// Level i has "time" i and "depth" 10 + i, so every level is told apart.
json distinctLevels() {
    // All eight levels are present, and level 5 reads depth 15. Tests use that 15 as the sign that
    // this table is still installed after another was refused.
    json table = json::object();
    for (int lv = 0; lv < EngineCode::LEVEL_COUNT; ++lv)
        table[EngineCode::botNames[lv]] = {{"time", lv}, {"depth", 10 + lv}};
    return table;
}

// Levels for best-move requests: no time limit and a small depth.
json searchLevels() {
    // Levels 0 to 3 have depths 0, 2, 1 and none. Levels 4 to 7 are left out on purpose, and the
    // tests for missing levels rely on that.
    return {{"Ambra", {{"time", 0}, {"depth", 0}}},
            {"Oriel", {{"depth", 2}}},
            {"Prask", {{"time", 0}, {"depth", 1}}},
            {"Sylvo", json::object()}};
}

TEST(EngineCodeLevels, NamesInLevelOrder) {
    // The level number is an index into these names and the table is keyed by name, so a changed
    // order would hand a level the settings of another.
    EXPECT_THAT(EngineCode::botNames, testing::ElementsAre("Ambra", "Oriel", "Prask", "Sylvo",
                                                           "Quorin", "Temmo", "Ulrin", "Vessik"));
}

TEST(EngineCodeLevels, LevelsAreClampedIntoTheTable) {
    // The table is shared by the whole process and outlives a test, so each test installs the one
    // it needs first.
    EngineCode::SetBotTable(distinctLevels());
    ASSERT_TRUE(EngineCode::HasBotTable());
    struct Case {
        int lv;
        int used;
    };
    // Covers both ends and one step beyond each: -1 uses level 0, 7 uses itself, 8 uses level 7.
    for (const Case& c :
         {Case{-3, 0}, Case{-1, 0}, Case{0, 0}, Case{3, 3}, Case{7, 7}, Case{8, 7}, Case{12, 7}}) {
        const EngineCode::BotSettings settings = EngineCode::SettingsFor(c.lv);
        EXPECT_EQ(settings.time, c.used) << "level " << c.lv;
        EXPECT_EQ(settings.depth, 10 + c.used) << "level " << c.lv;
    }
}

TEST(EngineCodeLevels, MissingMembersReadAsZero) {
    // Level 1 has no "time" and level 3 is an empty object. A level that is present but lacks
    // members reads as zeros, unlike a level that is absent, which throws.
    EngineCode::SetBotTable(searchLevels());
    EXPECT_EQ(EngineCode::SettingsFor(1).time, 0);
    EXPECT_EQ(EngineCode::SettingsFor(1).depth, 2);
    EXPECT_EQ(EngineCode::SettingsFor(3).time, 0);
    EXPECT_EQ(EngineCode::SettingsFor(3).depth, 0);
}

TEST(EngineCodeLevels, MissingLevelThrows) {
    EngineCode::SetBotTable(searchLevels());
    try {
        EngineCode::SettingsFor(4);
        ADD_FAILURE() << "level 4 is not in the table";
    } catch (const engine::EngineError& error) {
        EXPECT_THAT(error.what(), HasSubstr("Quorin"));
    }
    // 100 is first clamped to 7 and only then looked up, so the error is about the last level and
    // not about the number.
    EXPECT_THROW(EngineCode::SettingsFor(100), engine::EngineError) << "Vessik is missing too";
    EXPECT_THROW(EngineCode::GetBestMove(kClassicStart, kClassic, 5, ""), engine::EngineError);
}

TEST(EngineCodeLevels, MalformedTablesAreRefusedAndTheOldTableKept) {
    EngineCode::SetBotTable(distinctLevels());
    // One mistake per table: not an object, a level that is not an object, a negative number, a
    // text and a fraction.
    const json bad[] = {
        json::array({1, 2}),
        {{"Ambra", 3}},
        {{"Ambra", {{"time", -1}, {"depth", 2}}}},
        {{"Oriel", {{"time", 1}, {"depth", "deep"}}}},
        {{"Vessik", {{"time", 1.5}}}},
    };
    for (const json& table : bad) {
        EXPECT_THROW(EngineCode::SetBotTable(table), engine::EngineError) << table.dump();
        // Checked after every refusal, so a table that was partly taken over would show up at the
        // row that caused it.
        EXPECT_EQ(EngineCode::SettingsFor(5).depth, 15) << table.dump();
    }
}

TEST(EngineCodeLevels, TableFiles) {
    // The shipped table names every level.
    EngineCode::LoadBotTableFile(std::string(XQ_ASSET_DIR) + "/bots.json");
    for (int lv = 0; lv < EngineCode::LEVEL_COUNT; ++lv)
        EXPECT_NO_THROW(EngineCode::SettingsFor(lv)) << EngineCode::botNames[lv];

    const std::string missing = ::testing::TempDir() + "no-such-bots.json";
    try {
        EngineCode::LoadBotTableFile(missing);
        ADD_FAILURE() << "missing file accepted";
    } catch (const engine::EngineError& error) {
        EXPECT_THAT(error.what(), HasSubstr(missing));
    }

    const std::string broken = ::testing::TempDir() + "broken-bots.json";
    // The text stops right after a key, so it is not valid JSON. The temporary stream is closed by
    // the end of the statement, before the file is loaded.
    std::ofstream(broken) << "{ \"Ambra\": ";
    EXPECT_THROW(EngineCode::LoadBotTableFile(broken), engine::EngineError);
    std::remove(broken.c_str());
}

TEST(EngineCodeLevels, DeeplyNestedTablesAreRefusedAndTheOldTableKept) {
    std::ifstream shippedFile(std::string(XQ_ASSET_DIR) + "/bots.json");
    // The extra parentheses around the first iterator keep this from being parsed as the
    // declaration of a function.
    const std::string shipped((std::istreambuf_iterator<char>(shippedFile)),
                              std::istreambuf_iterator<char>());
    ASSERT_FALSE(shipped.empty());
    struct Case {
        const char* label;
        int memberDepth;  // arrays in the extra member, below the table itself
        bool accepted;
    };
    // The table object itself counts as one level, so a member of limit - 1 arrays lands exactly
    // on the limit and one more array passes it. The accepted case also shows that a member which
    // is no bot name is tolerated.
    const Case cases[] = {
        {"an extra member at the limit", kNestingLimit - 1, true},
        {"an extra member one past the limit", kNestingLimit, false},
        {"an extra member far too deep", kFarTooDeep, false},
    };
    const std::string file = ::testing::TempDir() + "deep-bots.json";
    for (const Case& c : cases) {
        std::ofstream(file, std::ios::trunc)
            << WithMember(shipped, "Deep", NestedArrays(c.memberDepth));
        // Puts the known table back before every case, so the table loaded by an accepted case
        // cannot be mistaken for the result of the next.
        EngineCode::SetBotTable(distinctLevels());
        try {
            EngineCode::LoadBotTableFile(file);
            EXPECT_TRUE(c.accepted) << c.label;
            // The known table has 17 at level 7, so 24 can only come from the file.
            EXPECT_EQ(EngineCode::SettingsFor(7).depth, 24) << c.label << ": the shipped table";
        } catch (const engine::EngineError& error) {
            EXPECT_FALSE(c.accepted) << c.label << ": " << error.what();
            EXPECT_THAT(error.what(),
                        HasSubstr("the bot table " + file + ": nested deeper than 64"))
                << c.label;
            EXPECT_EQ(EngineCode::SettingsFor(5).depth, 15) << c.label << ": the old table";
        }
    }
    std::remove(file.c_str());

    // A table built in memory is measured too, and handed over without a copy.
    nlohmann::json deep = 0;
    // Builds the value from the inside out, one array around the last per turn. Each step moves,
    // because copying a nested json value recurses through all its levels.
    for (int i = 0; i < kFarTooDeep; ++i) {
        // An explicit array with push_back wraps exactly once; braces around a single json value
        // can be taken as a copy of it instead.
        json outer = json::array();
        outer.push_back(std::move(deep));
        deep = std::move(outer);
    }
    json table = distinctLevels();
    table["Deep"] = std::move(deep);
    try {
        // Moved in for the same reason: passing a copy would walk the full depth before the check
        // could refuse it.
        EngineCode::SetBotTable(std::move(table));
        ADD_FAILURE() << "a table nested far too deep was installed";
    } catch (const engine::EngineError& error) {
        EXPECT_THAT(error.what(), HasSubstr("the bot table is nested deeper than 64"));
    }
    EXPECT_EQ(EngineCode::SettingsFor(5).depth, 15);
}

TEST(EngineCodeLevels, UnsetTableThrows) {
    // Runs in a fresh process, where no table has been installed yet.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The exit code tells which step went wrong: 2 for a table already installed, 3 for settings
    // and 4 for a best move answered without one. Only 0 passes, reached when both calls throw.
    EXPECT_EXIT(
        {
            if (EngineCode::HasBotTable()) std::exit(2);
            try {
                EngineCode::SettingsFor(0);
                std::exit(3);
            } catch (const engine::EngineError&) {
            }
            try {
                EngineCode::GetBestMove(kClassicStart, kClassic, 0, "");
                std::exit(4);
            } catch (const engine::EngineError&) {
            }
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}

TEST(EngineCodeBestMove, AnswersForTheLevelsDepth) {
    // "xxxx" is the answer when there is no move to give. It comes from a depth of 0 (level -3 is
    // clamped to level 0, level 3 has no depth) and also from a position without a legal move.
    EngineCode::SetBotTable(searchLevels());
    EXPECT_EQ(EngineCode::GetBestMove(kClassicStart, kClassic, 0, ""), "xxxx") << "depth 0";
    EXPECT_EQ(EngineCode::GetBestMove(kClassicStart, kClassic, -3, ""), "xxxx");
    EXPECT_EQ(EngineCode::GetBestMove(kClassicStart, kClassic, 3, ""), "xxxx") << "no depth";
    EXPECT_EQ(EngineCode::GetBestMove(kMateInOne, kClassic, 1, ""), "b7b9");
    // With its only mating move banned, the search has to answer with something else.
    EXPECT_NE(EngineCode::GetBestMove(kMateInOne, kClassic, 1, "b7b9"), "b7b9");
    // Black is mated: the rook on b9 gives check along the top rank and the rook on a8 covers the
    // one below.
    EXPECT_EQ(EngineCode::GetBestMove("1R2k4/R8/9/9/9/9/9/9/9/3K5 b", kClassic, 1, ""), "xxxx");
}

TEST(EngineCodeBestMove, HideGameAnswersALegalMove) {
    EngineCode::SetBotTable(searchLevels());
    // The Hide evaluation contains a random term, so no fixed move can be expected; the answer is
    // only checked against the legal moves of a separate engine.
    const std::string move = EngineCode::GetBestMove(kHideStart, kHide, 1, "");
    auto engine = loaded(kHideStart, kHide);
    EXPECT_THAT(moveStrings(engine->generateLegalMoves()), testing::Contains(move));
}

TEST(EngineCodeBestMove, RejectedRequests) {
    EngineCode::SetBotTable(searchLevels());
    // The text ends after the board, without the letter for the side to move.
    EXPECT_THROW(EngineCode::GetBestMove("4k4/9/9/9/9/9/9/9/9/4K4", kClassic, 1, ""),
                 engine::FenError);
    EXPECT_THROW(EngineCode::GetBestMove(kClassicStart, 3, 1, ""), engine::EngineError);
    // The position is read before the level, so a bad text is reported as such.
    EXPECT_THROW(EngineCode::GetBestMove("4k4/9/9/9/9/9/9/9/9/4K4", kClassic, 6, ""),
                 engine::FenError);
    // The shared engine still serves the next request.
    EXPECT_EQ(EngineCode::GetBestMove(kMateInOne, kClassic, 1, ""), "b7b9");
}

TEST(EngineCodeBestMove, SearchOnTheCallersEngine) {
    // The engine belongs to the test, so its time control can be inspected after each request, and
    // no bot table is needed because the settings are passed in.
    Engine engine;
    EXPECT_EQ(EngineCode::BestMoveWith(engine, kMateInOne, kClassic, {0, 2}, ""), "b7b9");
    // Without a FEN the loaded position is searched again.
    EXPECT_EQ(EngineCode::BestMoveWith(engine, "", kClassic, {0, 2}, ""), "b7b9");
    // A time of 0 leaves the clock unset, so only the depth ends the search.
    EXPECT_EQ(engine.getTimeControl().timeSet, 0);
    // A time limit in seconds is set up as a deadline; the search is far shorter.
    EXPECT_EQ(EngineCode::BestMoveWith(engine, "", kClassic, {30, 2}, ""), "b7b9");
    EXPECT_EQ(engine.getTimeControl().timeSet, 1);
    // The settings count seconds and the engine milliseconds: 30 becomes 30000.
    EXPECT_EQ(engine.getTimeControl().time, 30000);
    EXPECT_EQ(EngineCode::BestMoveWith(engine, "", kClassic, {0, 0}, ""), "xxxx");
}

TEST(EngineCodeBook, WithoutHistoryAnyLinesFirstMove) {
    EngineCode::SetBotTable(searchLevels());
    // A depth-0 request leaves the start loaded in the shared engine, with no moves made.
    ASSERT_EQ(EngineCode::GetBestMove(kClassicStart, kClassic, 0, ""), "xxxx");
    auto reference = loaded(kClassicStart);
    // With a single line there is nothing to choose, so the exact move can be compared.
    EXPECT_EQ(EngineCode::getBookMove({"h2e2 h9g7 h0g2 i9h9"}), reference->moveFromString("h2e2"));
    // Which line is picked may vary, so the request is repeated and any of the three first moves
    // is accepted.
    for (int i = 0; i < 20; ++i) {
        const int move = EngineCode::getBookMove({"h2e2 h9g7", "b0c2 b9c7", "c3c4"});
        EXPECT_THAT(Engine::moveToString(move), testing::AnyOf("h2e2", "b0c2", "c3c4"));
        // Turning the move into text and back on the start position must give the same number, so
        // the book answers with a complete engine move and not just its squares.
        EXPECT_EQ(move, reference->moveFromString(Engine::moveToString(move)));
    }
    EXPECT_EQ(EngineCode::getBookMove({"a0a5 a9a8"}), 0) << "not a move of the position";
    // An empty book throws here, while with moves already made it answers 0, as the next test
    // shows.
    EXPECT_THROW(EngineCode::getBookMove({}), engine::EngineError);
}

TEST(EngineCodeBook, WithHistoryTheNextMoveOfAMatchingLine) {
    auto engine = loaded(kClassicStart);
    engine->loadMoves("h2e2 h9g7");
    // A second engine with the same history supplies the expected number, since a move text is
    // resolved against the position that is loaded.
    auto after = loaded(kClassicStart);
    after->loadMoves("h2e2 h9g7");
    // The first line differs from the history at its first move and is passed over. The second
    // matches both moves played, so its third, h0g2, is the answer.
    EXPECT_EQ(EngineCode::getBookMove(*engine, {"b0c2 b9c7", "h2e2 h9g7 h0g2 i9h9"}),
              after->moveFromString("h0g2"));
    // This line shares only h2e2 with the history and departs at the second move; matching the
    // beginning is not enough.
    EXPECT_EQ(EngineCode::getBookMove(*engine, {"h2e2 b9c7"}), 0)
        << "no line continues the history";
    EXPECT_EQ(EngineCode::getBookMove(*engine, {"h2e2 h9g7"}), 0) << "the line ends at the history";
    EXPECT_EQ(EngineCode::getBookMove(*engine, {}), 0) << "an empty book with a history";
}

}  // namespace
