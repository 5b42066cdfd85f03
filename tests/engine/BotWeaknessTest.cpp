// A weakened bot level: its bot-table member, the strong path left exactly as it is, and the
// mistakes it makes instead: repeatable for a seed, always legal, never the banned move, and
// never a missed mate in one.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/BotWeakness.h"
#include "engine/EngineCode.h"

namespace {

using namespace xqtest;
using nlohmann::json;
using testing::HasSubstr;

// Positions from openings and middle games, Red and Black to move.
constexpr const char* kPositions[] = {
    "rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w",
    "r1bakabnr/9/1cn4c1/p1p1p1p1p/9/9/P1P1P1P1P/1C2C2N1/9/RNBAKAB1R b",
    "r2akab1r/9/1cn1b1nc1/p1p1p3p/6p2/2P6/P3P1P1P/1CN1C1N2/9/R1BAKAB1R w",
    "2bakab2/9/2n1c1n2/p3p1p1p/2p6/6P2/P1P1P3P/2N1C1N2/4A4/2BAK1B2 b",
};

// Red mates at once with b7b9, its only mating move.
constexpr const char* kMateInOne = "4k4/R8/1R7/9/9/9/3P5/9/9/3K5 w";

// Plays one Classic request with time 0, meaning no time limit, so the answer depends on depth,
// weakness, seed and ban but not on the speed of the machine.
std::string weakMove(Engine& engine, std::string_view fen, int depth, int weakness, uint32_t seed,
                     std::string_view ban = "") {
    return EngineCode::BestMoveWith(engine, fen, kClassic, {0, depth, weakness}, ban, seed);
}

TEST(BotWeakness, TheMemberIsReadAndABadOneRefused) {
    // Ambra is level 0 and Oriel level 1, so the two entries cover a weakness that is given and
    // one that is left out.
    EngineCode::SetBotTable(
        {{"Ambra", {{"depth", 1}, {"weakness", 250}}}, {"Oriel", {{"depth", 2}}}});
    EXPECT_EQ(EngineCode::SettingsFor(0).weakness, 250);
    EXPECT_EQ(EngineCode::SettingsFor(1).weakness, 0) << "a missing weakness is none";
    for (const json& bad : {json(-1), json(1.5), json("high"), json(nullptr)}) {
        try {
            EngineCode::SetBotTable({{"Ambra", {{"depth", 1}, {"weakness", bad}}}});
            ADD_FAILURE() << "accepted weakness " << bad.dump();
        } catch (const engine::EngineError& error) {
            EXPECT_THAT(error.what(), HasSubstr("\"weakness\" must be a non-negative integer"));
            EXPECT_THAT(error.what(), HasSubstr("Ambra"));
        }
        // A refused table must not be installed in part: 250 is still the value from the first
        // table.
        EXPECT_EQ(EngineCode::SettingsFor(0).weakness, 250) << "the table before stays";
    }
}

TEST(BotWeakness, NoWeaknessIsTheSearchItself) {
    // Each engine goes through the same positions in the same order, so anything an engine keeps
    // between searches is alike in both.
    Engine plain, level;
    for (const char* fen : kPositions) {
        plain.setBoard(fen, kClassic);
        const std::string searched = Engine::moveToString(plain.searchPosition(4, ""));
        EXPECT_EQ(EngineCode::BestMoveWith(level, fen, kClassic, {0, 4, 0}, "", 99), searched);
        // Two different searches could settle on the same move; equal node counts show that the
        // same amount of tree was visited too. The seed 99 must have no influence.
        EXPECT_EQ(level.GetNodes(), plain.GetNodes()) << fen;
    }
}

TEST(BotWeakness, MistakesRepeatForASeedAndStayLegal) {
    constexpr uint32_t kSeeds = 8;
    // Per position: the strong move, then per seed a weakened move and one with a ban.
    Engine referee;
    // Returns 1 + 2 * 8 = 17 moves per position, 68 for the four. The referee is reloaded for each
    // position, so sharing it between runs carries nothing over.
    const auto play = [&referee](Engine& engine) {
        std::vector<std::string> moves;
        for (const char* fen : kPositions) {
            referee.setBoard(fen, kClassic);
            // The ban is the first generated legal move. The checks below find it again as
            // legal.front(), so both places must take the same one.
            const std::string ban = moveStrings(referee.generateLegalMoves()).front();
            moves.push_back(weakMove(engine, fen, 2, 0, 0));
            for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
                moves.push_back(weakMove(engine, fen, 2, 400, seed));
                moves.push_back(weakMove(engine, fen, 2, 1000, seed, ban));
            }
        }
        return moves;
    };
    // The second run uses another engine, so equal lists cannot come from results remembered by
    // the first.
    Engine first, second;
    const std::vector<std::string> moves = play(first);
    EXPECT_EQ(play(second), moves) << "the same seeds, the same moves";
    int differing = 0;
    // Walks the flat list in exactly the order in which play filled it: the strong move, then a
    // weak and a banned one per seed. A change to one loop needs the same change in the other.
    size_t at = 0;
    for (const char* fen : kPositions) {
        referee.setBoard(fen, kClassic);
        const std::vector<std::string> legal = moveStrings(referee.generateLegalMoves());
        const std::string strong = moves[at++];
        for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
            const std::string& weak = moves[at++];
            const std::string& banned = moves[at++];
            EXPECT_THAT(legal, testing::Contains(weak)) << fen;
            EXPECT_THAT(legal, testing::Contains(banned)) << fen;
            EXPECT_NE(banned, legal.front()) << fen << " seed " << seed;
            // Adds 1 for each weakened move that is not the strong one. The banned moves are not
            // counted, since the ban alone can force another move.
            differing += weak != strong;
        }
    }
    EXPECT_GT(differing, 0) << "the weakness never changed a move";
}

TEST(BotWeakness, AMateInOneIsNeverMissed) {
    Engine engine;
    // Twenty seeds are tried because a single one could find the mate by luck.
    for (uint32_t seed = 0; seed < 20; ++seed)
        EXPECT_EQ(weakMove(engine, kMateInOne, 1, engine::BotWeakness::FULL_OVERLOOK, seed), "b7b9")
            << seed;
}

}  // namespace
