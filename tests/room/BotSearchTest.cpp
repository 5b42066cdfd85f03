// The bot's search on its worker thread leaves out every move it is given, so a turn with
// several forbidden moves needs one search.
#include "room/BotSearch.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "engine/EngineCode.h"
#include "host/scene/Scene.h"

namespace {

constexpr const char* kStart = "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w";

// Runs frames until the search has answered (the search is real work on its thread; a minute
// is far beyond it, a hang guard only); the answer, or "" after a failure.
std::string Answer(host::Scene& scene, room::BotSearch& search) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!search.Poll() && std::chrono::steady_clock::now() < giveUp) {
        scene.Frame(1.0f / 60.0f);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(search.IsDone());
    EXPECT_EQ(search.Error(), "");
    return search.Move();
}

TEST(BotSearch, LeavesOutEveryExcludedMove) {
    // A plain two-ply search on every level: quick and the same answer each time.
    nlohmann::json table = nlohmann::json::object();
    for (const std::string& name : EngineCode::botNames)
        table[name] = {{"time", 1}, {"depth", 2}};
    EngineCode::SetBotTable(table);
    host::Scene scene;
    room::BotSearch search;
    std::vector<std::string> excluded;
    for (int round = 0; round < 3; ++round) {
        search.Start(scene.Tasks(), kStart, 0, 3, excluded);
        const std::string move = Answer(scene, search);
        ASSERT_EQ(move.size(), 4u) << "round " << round;
        EXPECT_EQ(std::count(excluded.begin(), excluded.end(), move), 0) << move;
        excluded.push_back(move);
    }
}

}  // namespace
