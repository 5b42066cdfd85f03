// The selective search of the strong bot levels: it prunes and reduces, yet still finds mates
// and keeps bans, leaves the position as it found it, stops deepening early when timed, and
// switching it off gives the plain search back node for node.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/EngineCode.h"
#include "helper/CustomDateTime.h"

namespace {

using namespace xqtest;
using nlohmann::json;
using testing::HasSubstr;

constexpr const char* kMiddlegame =
    "r1ba1a3/4kn3/2n1b4/pNp1p1p1p/4c4/6P2/P1P2R2P/1CcC5/9/2BAKAB2 w";

struct Outcome {
    int answer = 0;
    std::vector<std::string> lines;
};

Outcome searchWith(Engine& engine, bool selective, int depth, std::string_view ban = "") {
    Outcome out;
    engine.SetSelectiveSearch(selective);
    engine.SetLogSink([&out](const std::string& line) { out.lines.push_back(line); });
    out.answer = engine.searchPosition(depth, ban);
    engine.SetLogSink(nullptr);
    return out;
}

int64_t nodesOf(std::string_view fen, bool selective, int depth, int mode = kClassic) {
    auto engine = loaded(fen, mode);
    searchWith(*engine, selective, depth);
    return engine->GetNodes();
}

TEST(SelectiveSearch, FindsMatesAndKeepsBans) {
    struct Case {
        const char* name;
        const char* fen;
        const char* ban;
        int depth;
        const char* answer;  // "" for any move but the ban
        const char* firstMateLine;
    };
    const Case cases[] = {
        // Seen at depth 1: the mated reply stands in check on the horizon and is searched.
        {"mate in one", "4k4/R8/1R7/9/9/9/3P5/9/9/3K5 w", "", 6, "b7b9",
         "info score mate 1 depth 1 "},
        {"mate in one from check", "R2rk4/R8/9/9/9/9/9/9/9/3K5 w", "", 6, "a9d9",
         "info score mate 1 "},
        {"mate in two", "4k4/9/9/9/9/9/3P5/9/R8/1R1K5 w", "", 8, "", "info score mate 2 "},
        {"checkmated", "1R2k4/R8/9/9/9/9/9/9/9/3K5 b", "", 4, "xxxx", "info score mate -1 "},
        {"the only move banned", "4k4/9/9/9/9/9/9/3n5/9/3AK4 w", "e0f0", 3, "xxxx",
         "info score mate -1 "},
        {"the mate banned", "4k4/R8/1R7/9/9/9/3P5/9/9/3K5 w", "b7b9", 4, "", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto engine = loaded(c.fen);
        const Outcome out = searchWith(*engine, true, c.depth, c.ban);
        const std::string answer = Engine::moveToString(out.answer);
        if (*c.answer != '\0') {
            EXPECT_EQ(answer, c.answer);
        } else {
            EXPECT_NE(out.answer, 0);
        }
        EXPECT_NE(answer, c.ban);
        EXPECT_EQ(out.lines.back(), "bestmove " + answer);
        if (c.firstMateLine == nullptr) continue;
        bool mateShown = false;
        for (const std::string& line : out.lines)
            mateShown = mateShown || line.starts_with(c.firstMateLine);
        EXPECT_TRUE(mateShown) << testing::PrintToString(out.lines);
    }
}

TEST(SelectiveSearch, LeavesThePositionAsItFoundIt) {
    for (int mode : {kClassic, kHide}) {
        SCOPED_TRACE(mode);
        auto engine = loaded(mode == kClassic ? kMiddlegame : kHideStart, mode);
        const Snapshot before = snapshot(*engine, mode == kClassic);
        const Outcome out = searchWith(*engine, true, 7);
        EXPECT_NE(out.answer, 0);
        expectSameState(before, snapshot(*engine, mode == kClassic));
        bool legal = false;
        for (const MoveStackItem& item : engine->generateLegalMoves())
            legal = legal || item.move == out.answer;
        EXPECT_TRUE(legal) << Engine::moveToString(out.answer);
    }
}

TEST(SelectiveSearch, PrunesAndSwitchesBackToThePlainSearch) {
    const int64_t plain = nodesOf(kClassicStart, false, 6);
    const int64_t selective = nodesOf(kClassicStart, true, 6);
    EXPECT_LT(selective * 3, plain) << "the point of pruning: far fewer nodes at one depth";
    EXPECT_LT(nodesOf(kMiddlegame, true, 6), nodesOf(kMiddlegame, false, 6));

    // The setting turned on for one search and off again: the next position searches exactly
    // as on an engine that never searched selectively (both loaded twice, so their keys match).
    auto reference = loaded(kMiddlegame);
    searchWith(*reference, false, 6);
    reference->setBoard(kMiddlegame, kClassic);
    const Outcome expected = searchWith(*reference, false, 5);
    auto engine = loaded(kMiddlegame);
    searchWith(*engine, true, 6);
    engine->setBoard(kMiddlegame, kClassic);
    const Outcome again = searchWith(*engine, false, 5);
    ASSERT_EQ(expected.lines.size(), again.lines.size());
    for (size_t i = 0; i < expected.lines.size(); ++i) {
        const std::string& a = expected.lines[i];
        const std::string& b = again.lines[i];
        EXPECT_EQ(a.substr(0, a.find(" time ")), b.substr(0, b.find(" time ")));
    }
}

// With a time limit, a selective search starts no iteration once a quarter of its time has
// gone: here the deadline is ten minutes away but the limit says 4 ms, so the deepening ends
// within a few iterations, answering the last one's move.
TEST(SelectiveSearch, StartsNoIterationAfterAQuarterOfItsTime) {
    auto engine = loaded(kMiddlegame);
    TimeControlItem limit;
    limit.timeSet = 1;
    limit.time = 4;
    limit.stopTime = Helper::CustomDateTime::CurrentMillitime() + 600000;
    engine->setTimeControl(limit);
    const Outcome out = searchWith(*engine, true, Api::MAX_PLY - 1);
    ASSERT_GE(out.lines.size(), 2u);
    EXPECT_LT(out.lines.size(), 20u) << testing::PrintToString(out.lines);
    EXPECT_EQ(engine->getTimeControl().stopped, 0) << "no iteration was cut short";
    const std::string& last = out.lines[out.lines.size() - 2];
    const std::string firstMove = last.substr(last.find(" pv ") + 4, 4);
    EXPECT_EQ(out.lines.back(), "bestmove " + firstMove);
}

// A selective search stopped inside an iteration answers a legal move that a finished search
// of some root move chose, never nothing when the first iteration has finished.
TEST(SelectiveSearch, AStoppedSearchAnswersAFinishedRootMove) {
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE(k);
        auto engine = loaded(kMiddlegame);
        std::atomic<bool> stop{false};
        engine->SetStopSignal(&stop);
        engine->SetSelectiveSearch(true);
        std::vector<std::string> lines;
        const std::string trigger = " depth " + std::to_string(k) + " ";
        engine->SetLogSink([&](const std::string& line) {
            lines.push_back(line);
            if (line.find(trigger) != std::string::npos) stop = true;
        });
        const int answer = engine->searchPosition(Api::MAX_PLY - 1, "");
        ASSERT_NE(answer, 0);
        bool legal = false;
        for (const MoveStackItem& item : engine->generateLegalMoves())
            legal = legal || item.move == answer;
        EXPECT_TRUE(legal) << Engine::moveToString(answer);
        EXPECT_EQ(lines.back(), "bestmove " + Engine::moveToString(answer));
        EXPECT_EQ(engine->GetMoveStackSize(), 0);
    }
}

// A level's "selective" member: read, checked, and set on the engine for each of its searches
// only, so a plain level after a selective one searches exactly as before.
TEST(SelectiveSearch, TheBotTableMemberTurnsItOnPerLevel) {
    EngineCode::SetBotTable(
        {{"Ambra", {{"depth", 4}, {"selective", 1}}}, {"Oriel", {{"depth", 4}}}});
    EXPECT_EQ(EngineCode::SettingsFor(0).selective, 1);
    EXPECT_EQ(EngineCode::SettingsFor(1).selective, 0) << "missing is plain";
    for (const json& bad : {json(2), json(-1), json(true), json("yes")}) {
        EXPECT_THROW(EngineCode::SetBotTable({{"Ambra", {{"depth", 1}, {"selective", bad}}}}),
                     engine::EngineError)
            << bad.dump();
        EXPECT_EQ(EngineCode::SettingsFor(0).selective, 1) << "the table before stays";
    }
    try {
        EngineCode::SetBotTable({{"Ambra", {{"depth", 1}, {"selective", 2}}}});
    } catch (const engine::EngineError& error) {
        EXPECT_THAT(error.what(), HasSubstr("\"selective\" must be 0 or 1"));
    }

    Engine plain, level;
    plain.setBoard(kMiddlegame, kClassic);
    EngineCode::BestMoveWith(level, kMiddlegame, kClassic, EngineCode::SettingsFor(0), "");
    EXPECT_TRUE(level.IsSelectiveSearch());
    plain.setBoard(kMiddlegame, kClassic);
    plain.searchPosition(4, "");
    EngineCode::BestMoveWith(level, kMiddlegame, kClassic, EngineCode::SettingsFor(1), "");
    EXPECT_FALSE(level.IsSelectiveSearch());
    EXPECT_EQ(level.GetNodes(), plain.GetNodes());
}

}  // namespace
