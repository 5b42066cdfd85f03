#include "PuzzlePack.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

TEST(PuzzlePack, SkipsTheTwoFieldsAfterTheBoard) {
    const puzzles::Puzzle puzzle =
        puzzles::puzzleFromText(3, "4k4/9/9/9/9/9/9/9/9/4K4 w - b2e2 h9g7");
    EXPECT_EQ(puzzle.id, 3);
    EXPECT_EQ(puzzle.fen, "4k4/9/9/9/9/9/9/9/9/4K4");
    EXPECT_EQ(puzzle.help, "b2e2 h9g7");
    EXPECT_EQ(puzzles::puzzleFromText(0, "4k4/9/9/9/9/9/9/9/9/4K4 w -").help, "");
}

TEST(PuzzlePack, NumbersIdsByPackAndRejectsAMissingMember) {
    nlohmann::json pack;
    for (int i = 0; i < 10; ++i)
        pack["Fen" + std::to_string(i)] = "4k4/9/9/9/9/9/9/9/9/4K4 w - e0e1";
    const nlohmann::json config = {{"Hard_FEN_Pack_2", pack.dump()}, {"LevelHard_0", 3}};
    const std::vector<puzzles::Puzzle> all = puzzles::puzzlesFromConfig(config);
    ASSERT_EQ(all.size(), 10u);
    EXPECT_EQ(all.front().id, 20);
    EXPECT_EQ(all.back().id, 29);
    pack.erase("Fen7");
    EXPECT_THROW(puzzles::puzzlesFromConfig({{"Hard_FEN_Pack_1", pack.dump()}}),
                 std::runtime_error);
}

}  // namespace
