#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "MateProver.h"
#include "PuzzleCheck.h"
#include "PuzzlePack.h"
#include "engine/Engine.h"
#include "engine/GamePositionCheck.h"

namespace {

using Engine = ChineseChessAIAPI::Engine;

nlohmann::json shippedConfig() {
    return puzzles::readJsonFile(std::string(XQ_ASSET_DIR) + "/remote-config.json");
}

std::vector<puzzles::Puzzle> shippedPuzzles() {
    return puzzles::puzzlesFromConfig(shippedConfig());
}

int redMoveCount(const puzzles::Puzzle& puzzle) {
    return static_cast<int>(puzzles::helpMoves(puzzle.help).size() + 1) / 2;
}

TEST(ShippedPack, HoldsTheRemoteDefaults) {
    const nlohmann::json config = shippedConfig();
    const std::vector<std::pair<std::string, int>> defaults = {
        {"TotalPlayCount_0", 4},    {"TotalPlayCount_1", 5},     {"TotalPlayCount_2", 7},
        {"WinLienTiep_0", 3},       {"WinLienTiep_1", 7},        {"WinLienTiep_2", 10},
        {"LevelHard_0", 3},         {"SessionPlayShowAds_0", 2}, {"SessionPlayShowAds_1", 2},
        {"SessionPlayShowAds_2", 3}};
    for (const auto& [key, value] : defaults)
        EXPECT_EQ(config.at(key), value) << key;
    ASSERT_TRUE(config.at("Hard_FEN_Pack_0").is_string());
    EXPECT_TRUE(nlohmann::json::parse(config.at("Hard_FEN_Pack_0").get<std::string>()).is_object());
}

TEST(ShippedPack, PackZeroHasTenPuzzlesWithTheirIds) {
    const std::vector<puzzles::Puzzle> all = shippedPuzzles();
    ASSERT_EQ(all.size(), 10u);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(all[i].id, i);
}

TEST(ShippedPack, HelpLinesAreLegalAndMate) {
    for (const puzzles::Puzzle& puzzle : shippedPuzzles()) {
        SCOPED_TRACE(puzzle.fen);
        Engine engine;
        engine.setBoard(puzzle.fen + " w", 0);
        EXPECT_EQ(GamePositionCheck::problem(engine), "");
        const std::vector<std::string> moves = puzzles::helpMoves(puzzle.help);
        for (size_t i = 0; i < moves.size(); ++i) {
            ASSERT_EQ(engine.getSide(), static_cast<int>(i % 2)) << moves[i];
            const int move = engine.moveFromString(moves[i]);
            ASSERT_NE(move, 0) << moves[i];
            ASSERT_TRUE(engine.makeMove(move)) << moves[i];
        }
        EXPECT_EQ(engine.getSide(), 1);
        EXPECT_TRUE(puzzles::sideToMoveCheckmated(engine));
    }
}

TEST(ShippedPack, RedForcesMateWithinTheHelpLength) {
    for (const puzzles::Puzzle& puzzle : shippedPuzzles()) {
        SCOPED_TRACE(puzzle.fen);
        Engine engine;
        engine.setBoard(puzzle.fen + " w", 0);
        puzzles::MateProver prover(engine, puzzles::RedMoves::ChecksOnly);
        EXPECT_EQ(prover.shortestMate(redMoveCount(puzzle)), redMoveCount(puzzle));
    }
}

TEST(ShippedPack, IsOrderedByMateLength) {
    const std::vector<puzzles::Puzzle> all = shippedPuzzles();
    for (size_t i = 1; i < all.size(); ++i)
        EXPECT_LE(redMoveCount(all[i - 1]), redMoveCount(all[i])) << all[i].fen;
    EXPECT_GE(redMoveCount(all.back()), 3);
}

}  // namespace
