/*
 * Checks how puzzle text and the packs of the remote configuration become puzzles: splitting a
 * line into board and help, deriving ids from pack and place, and refusing incomplete or too
 * deeply nested documents. The packs built here are JSON objects with members Fen0 to Fen9, stored
 * in the configuration as strings, so a pack is parsed apart from the document around it.
 */
#include "PuzzlePack.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>

#include "tests/support/NestedDocuments.h"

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
    // Pack 2 gives ids 20 to 29, ten times the pack number plus the member's digit. The absent
    // packs 0 and 1 and the unrelated LevelHard_0 must not disturb the read.
    const nlohmann::json config = {{"Hard_FEN_Pack_2", pack.dump()}, {"LevelHard_0", 3}};
    const std::vector<puzzles::Puzzle> all = puzzles::puzzlesFromConfig(config);
    ASSERT_EQ(all.size(), 10u);
    EXPECT_EQ(all.front().id, 20);
    EXPECT_EQ(all.back().id, 29);
    // Nine members do not count as a smaller pack: one gap makes the whole read throw.
    pack.erase("Fen7");
    EXPECT_THROW(puzzles::puzzlesFromConfig({{"Hard_FEN_Pack_1", pack.dump()}}),
                 std::runtime_error);
}

TEST(PuzzlePack, RefusesDocumentsNestedTooDeepNamingThem) {
    nlohmann::json pack;
    for (int i = 0; i < 10; ++i)
        pack["Fen" + std::to_string(i)] = "4k4/9/9/9/9/9/9/9/9/4K4 w - e0e1";
    const std::string good = pack.dump();
    struct Case {
        const char* label;
        int arrays;  // in an extra member of the pack (the pack object is one level)
        bool read;
    };
    const Case cases[] = {
        {"at the limit", xqtest::kNestingLimit - 1, true},
        {"far too deep", xqtest::kFarTooDeep, false},
    };
    const std::string file = ::testing::TempDir() + "deep-remote-config.json";
    for (const Case& c : cases) {
        // The ten good members stay intact, so depth is the only reason for a refusal, and the
        // extra member must not be counted as a puzzle.
        const std::string deepPack =
            xqtest::WithMember(good, "Deep", xqtest::NestedArrays(c.arrays));
        const std::string tooDeep = ": nested deeper than 64 levels of arrays and objects";
        // Both branches check `c.read`, so an unexpected success fails in the try and an
        // unexpected refusal in the catch. The message starts with the configuration key here and
        // with the file path below.
        try {
            EXPECT_EQ(puzzles::puzzlesFromConfig({{"Hard_FEN_Pack_1", deepPack}}).size(), 10u);
            EXPECT_TRUE(c.read) << c.label;
        } catch (const std::runtime_error& error) {
            EXPECT_FALSE(c.read) << c.label;
            EXPECT_EQ(error.what(), "Hard_FEN_Pack_1" + tooDeep) << c.label;
        }
        // The same pack as a file of its own.
        std::ofstream(file, std::ios::trunc) << deepPack;
        try {
            EXPECT_TRUE(puzzles::readJsonFile(file).is_object()) << c.label;
            EXPECT_TRUE(c.read) << c.label;
        } catch (const std::runtime_error& error) {
            EXPECT_FALSE(c.read) << c.label;
            EXPECT_EQ(error.what(), file + tooDeep) << c.label;
        }
    }
    std::remove(file.c_str());
}

}  // namespace
