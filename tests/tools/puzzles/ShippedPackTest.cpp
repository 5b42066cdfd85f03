// Checks every hard puzzle of the shipped remote configuration: its position, its Help line,
// the forced mate within the line's length (proved in full, which stays cheap even under the
// sanitizers) and the grading of its pack.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "PuzzleCheck.h"
#include "PuzzlePack.h"

namespace {

constexpr int kPacks = 3;

// Reads the file afresh on each call, so no test sees changes made by another.
nlohmann::json shippedConfig() {
    return puzzles::readJsonFile(std::string(XQ_ASSET_DIR) + "/remote-config.json");
}

// Rounds up because a line that opens and closes with a Red move has one more Red move than Black
// ones: 5 moves give (5 + 1) / 2 = 3 for Red.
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
    // A missing key makes at() throw, which fails the test just as a wrong value does.
    for (const auto& [key, value] : defaults)
        EXPECT_EQ(config.at(key), value) << key;
    for (int pack = 0; pack < kPacks; ++pack) {
        const std::string key = "Hard_FEN_Pack_" + std::to_string(pack);
        // A pack is JSON kept as text inside the JSON document. The assertion stops the test
        // before get<std::string>() could throw on another type.
        ASSERT_TRUE(config.at(key).is_string()) << key;
        EXPECT_TRUE(nlohmann::json::parse(config.at(key).get<std::string>()).is_object()) << key;
    }
}

TEST(ShippedPack, ThreePacksOfTenWithTheirIds) {
    const std::vector<puzzles::Puzzle> all = puzzles::puzzlesFromConfig(shippedConfig());
    ASSERT_EQ(all.size(), 10u * kPacks);
    // Position and id must agree over the whole list, so the first puzzle of pack 1 sits at index
    // 10.
    for (int i = 0; i < 10 * kPacks; ++i)
        EXPECT_EQ(all[static_cast<size_t>(i)].id, i);
}

TEST(ShippedPack, EveryPuzzleIsAForcedMateOfItsPacksGrade) {
    for (const puzzles::Puzzle& puzzle : puzzles::puzzlesFromConfig(shippedConfig())) {
        SCOPED_TRACE(std::to_string(puzzle.id) + " " + puzzle.fen);
        const puzzles::PuzzleVerdict verdict = puzzles::checkPuzzle(puzzle);
        EXPECT_TRUE(verdict.ok) << verdict.problem;
        // Ids run on across packs, so id 27 is graded as pack 2. An empty string means that the
        // mate length suits the pack.
        EXPECT_EQ(puzzles::gradeProblem(puzzle.id / 10, verdict.mateLength), "");
    }
}

TEST(ShippedPack, EachPackIsOrderedByMateLength) {
    const std::vector<puzzles::Puzzle> all = puzzles::puzzlesFromConfig(shippedConfig());
    for (size_t i = 1; i < all.size(); ++i) {
        // At indexes 10 and 20 the neighbours belong to different packs, so a pack may begin with
        // a shorter mate than the one before it ended with. Within a pack equal lengths are fine.
        if (all[i].id / 10 != all[i - 1].id / 10) continue;
        EXPECT_LE(redMoveCount(all[i - 1]), redMoveCount(all[i])) << all[i].fen;
    }
}

}  // namespace
