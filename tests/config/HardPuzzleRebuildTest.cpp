// Rebuilding the hard puzzles from the remote values under "Hard_FEN_Pack_".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameConfigSupport.h"
#include "config/ConfigGame.h"
#include "services/HostedServiceHooks.h"
#include "tests/support/NestedDocuments.h"

using gameconfigtest::DebugMessages;
using gameconfigtest::FakeRemoteValues;
using gameconfigtest::MakeConfigData;
using gameconfigtest::RemoteScene;

namespace {

// A pack value whose ten puzzles are "<tag><i> w - a0a1", or with `missing` left out.
std::string Pack(const std::string& tag, int missing = -1) {
    nlohmann::json pack = nlohmann::json::object();
    for (int i = 0; i < 10; ++i) {
        // The default of -1 matches no index and gives a full pack, while Pack("A", 7) leaves out
        // Fen7 and keeps the nine others.
        if (i != missing) pack["Fen" + std::to_string(i)] = tag + std::to_string(i) + " w - a0a1";
    }
    return pack.dump();
}

// A pack whose Fen0..Fen9 are all the given text.
std::string PackOf(const std::string& text) {
    nlohmann::json pack = nlohmann::json::object();
    for (int i = 0; i < 10; ++i)
        pack["Fen" + std::to_string(i)] = text;
    return pack.dump();
}

// Keeps the order of the list, so comparing the result checks which puzzles were built and also
// their sequence.
std::vector<int> Ids(const Config::ConfigGame& config) {
    std::vector<int> ids;
    for (const auto& item : config.ChessHardItemLst())
        ids.push_back(item->Id());
    return ids;
}

// The second argument is a count, not an end: Range(20, 10) gives 20 to 29.
std::vector<int> Range(int first, int count) {
    std::vector<int> ids;
    for (int i = 0; i < count; ++i)
        ids.push_back(first + i);
    return ids;
}

class HardPuzzleRebuildTest : public testing::Test {
  protected:
    HardPuzzleRebuildTest() {
        // Counts the notifications, so that tests can tell a finished rebuild, which raises the
        // event, from one that stopped and does not.
        config_.OnUpdateChessHardItemLst.Add([this] { ++raised_; });
    }

    // The scene lives only for this call, so the service is present during the rebuild and gone
    // once it returns. A test that calls the configuration directly afterwards therefore runs
    // without the service.
    bool Rebuild(FakeRemoteValues::Entries entries) {
        RemoteScene remote(std::move(entries));
        return config_.OnUpdateChessHardFromRemoteConfig();
    }

    // Wired to the analytics service as the first scene wires the game's configuration.
    Config::ConfigGame config_{MakeConfigData(), HostedServiceHooks::RemoteValues()};
    int raised_ = 0;
    DebugMessages log_;
};

// A list is built first, so that there is something to lose: without the service the call answers
// false, keeps ids 10 to 19 and raises nothing.
TEST_F(HardPuzzleRebuildTest, WithoutTheServiceNothingChanges) {
    ASSERT_TRUE(Rebuild({{"Hard_FEN_Pack_1", Pack("A")}}));
    ASSERT_EQ(raised_, 1);
    EXPECT_FALSE(config_.OnUpdateChessHardFromRemoteConfig());
    EXPECT_EQ(Ids(config_), Range(10, 10));
    EXPECT_EQ(raised_, 1);
}

TEST_F(HardPuzzleRebuildTest, NoPacksEmptiesTheListAndRaises) {
    ASSERT_TRUE(Rebuild({{"Hard_FEN_Pack_1", Pack("A")}}));
    // This key lacks the pack prefix, so the source has values but no packs. That counts as a
    // finished rebuild, which clears the ten earlier puzzles and raises the event a second time.
    EXPECT_TRUE(Rebuild({{"WinLienTiep_1", "9"}}));
    EXPECT_TRUE(config_.ChessHardItemLst().empty());
    EXPECT_EQ(raised_, 2);
}

TEST_F(HardPuzzleRebuildTest, IdsComeFromThePackNumberInTheServicesKeyOrder) {
    // An id is the pack number times ten plus the puzzle's index. Pack 2 gives 20 to 29 and pack 0
    // gives 0 to 9, listed in the order of the keys and not sorted by number. Position 13 is thus
    // the fourth puzzle of pack 0.
    EXPECT_TRUE(Rebuild({{"Hard_FEN_Pack_2", Pack("C")}, {"Hard_FEN_Pack_0", Pack("A")}}));
    std::vector<int> expected = Range(20, 10);
    for (int id : Range(0, 10))
        expected.push_back(id);
    EXPECT_EQ(Ids(config_), expected) << "pack 1 is missing: no ids 10 to 19";
    EXPECT_EQ(config_.ChessHardItemLst()[3]->FEN(), "C3");
    EXPECT_EQ(config_.ChessHardItemLst()[13]->FEN(), "A3");
    EXPECT_EQ(config_.ChessHardItemLst()[13]->Help(), "a0a1");
    EXPECT_EQ(raised_, 1);
}

// The expected values follow from splitting at every single space: the first field is the board,
// and the fields from the fourth on, joined again by spaces, are the moves. "B  w - b2e2" splits
// into "B", "", "w", "-" and "b2e2", so the moves begin at "-".
TEST_F(HardPuzzleRebuildTest, PuzzleTextSplitsIntoBoardAndMoves) {
    struct Case {
        const char* text;
        const char* fen;
        const char* help;
    };
    const Case cases[] = {
        {"3k5/9/9/9/9/9/9/9/4R4/4K4 w - b2e2 h9g7", "3k5/9/9/9/9/9/9/9/4R4/4K4", "b2e2 h9g7"},
        {"3k5/9/9/9/9/9/9/9/4R4/4K4 w -", "3k5/9/9/9/9/9/9/9/4R4/4K4", ""},
        {"3k5/9/9/9/9/9/9/9/4R4/4K4", "3k5/9/9/9/9/9/9/9/4R4/4K4", ""},
        {"B w - b2e2  h9g7", "B", "b2e2  h9g7"},  // the empty move survives
        {"B  w - b2e2", "B", "- b2e2"},           // an empty token shifts the fields
        {"", "", ""},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Rebuild({{"Hard_FEN_Pack_4", PackOf(c.text)}})) << c.text;
        ASSERT_EQ(config_.ChessHardItemLst().size(), 10u);
        const Config::ChessHardItem& item = *config_.ChessHardItemLst()[9];
        // The last puzzle of pack 4: 4 * 10 + 9 = 49.
        EXPECT_EQ(item.Id(), 49);
        EXPECT_EQ(item.FEN(), c.fen) << c.text;
        EXPECT_EQ(item.Help(), c.help) << c.text;
    }
}

// An empty value, broken JSON, and valid JSON that is not an object are all passed over without a
// message. The pack after them still gets ids 50 to 59, because ids depend on the key and not on
// how many packs were built.
TEST_F(HardPuzzleRebuildTest, EmptyOrNonObjectPacksAreSkippedSilently) {
    EXPECT_TRUE(Rebuild({{"Hard_FEN_Pack_0", ""},
                         {"Hard_FEN_Pack_1", "not json"},
                         {"Hard_FEN_Pack_2", "[1,2]"},
                         {"Hard_FEN_Pack_3", "42"},
                         {"Hard_FEN_Pack_5", Pack("F")}}));
    EXPECT_EQ(Ids(config_), Range(50, 10));
    EXPECT_EQ(raised_, 1);
    EXPECT_TRUE(log_.All().empty());
}

// A pack that is an object but lacks a puzzle, or holds one that is not a text, ends the rebuild
// at that point. With Fen7 missing, Fen0 to Fen6 stay as ids 10 to 16. In the second case nothing
// comes before the bad Fen0, so the list is empty and pack 3 is not reached.
TEST_F(HardPuzzleRebuildTest, MalformedPacksStopTheRebuildKeepingWhatWasBuilt) {
    struct Case {
        const char* label;
        FakeRemoteValues::Entries entries;
        std::vector<int> kept;
        const char* logged;
    };
    const Case cases[] = {
        {"Fen7 missing", {{"Hard_FEN_Pack_1", Pack("A", 7)}}, Range(10, 7), "Fen7"},
        {"Fen0 not a text",
         {{"Hard_FEN_Pack_2", R"({"Fen0":5})"}, {"Hard_FEN_Pack_3", Pack("C")}},
         {},
         "Fen0"},
    };
    for (const Case& c : cases) {
        // Fills the list with ids 90 to 99 first, so the check of the ids also proves that the
        // earlier puzzles are gone after a rebuild that stopped.
        ASSERT_TRUE(Rebuild({{"Hard_FEN_Pack_9", Pack("Z")}}));
        const int raisedBefore = raised_;
        // Each case has a log of its own, so a message from an earlier case cannot satisfy its
        // check.
        DebugMessages log;
        EXPECT_FALSE(Rebuild(c.entries)) << c.label;
        EXPECT_EQ(Ids(config_), c.kept) << c.label;
        EXPECT_EQ(raised_, raisedBefore) << c.label;
        EXPECT_TRUE(log.Contains(c.logged)) << c.label;
    }
}

// A bad key costs only its own pack, unlike a malformed pack, which stops everything. Pack
// 300000000 is refused because its ids would start at 3000000000, above the int maximum of
// 2147483647, and pack 1 after it is still built.
TEST_F(HardPuzzleRebuildTest, KeysWithoutAUsablePackNumberAreSkippedAndTheRebuildFinishes) {
    struct Case {
        const char* label;
        FakeRemoteValues::Entries entries;
        std::vector<int> built;
        const char* logged;
    };
    std::vector<int> packsZeroAndThree = Range(0, 10);
    for (int id : Range(30, 10))
        packsZeroAndThree.push_back(id);
    const Case cases[] = {
        {"pack number not decimal",
         {{"Hard_FEN_Pack_0", Pack("A")},
          {"Hard_FEN_Pack_x", Pack("B")},
          {"Hard_FEN_Pack_3", Pack("C")}},
         packsZeroAndThree,
         "Hard_FEN_Pack_x"},
        {"no pack number", {{"Hard_FEN_Pack_", Pack("A")}}, {}, "Hard_FEN_Pack_"},
        {"ids would overflow",
         {{"Hard_FEN_Pack_300000000", Pack("A")}, {"Hard_FEN_Pack_1", Pack("B")}},
         Range(10, 10),
         "Hard_FEN_Pack_300000000"},
        {"digits then a letter", {{"Hard_FEN_Pack_1x", Pack("A")}}, {}, "Hard_FEN_Pack_1x"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Rebuild({{"Hard_FEN_Pack_9", Pack("Z")}}));
        const int raisedBefore = raised_;
        DebugMessages log;
        EXPECT_TRUE(Rebuild(c.entries)) << c.label;
        EXPECT_EQ(Ids(config_), c.built) << c.label;
        // The event is raised even in the cases where no pack was usable and the list ends up
        // empty.
        EXPECT_EQ(raised_, raisedBefore + 1) << c.label;
        EXPECT_TRUE(log.Contains(c.logged)) << c.label;
        EXPECT_TRUE(log.Contains("it is skipped")) << c.label;
    }
}

TEST_F(HardPuzzleRebuildTest, PacksNestedTooDeepStopTheRebuildNamingThePack) {
    // The pack object is one level: the extra member's arrays make up the rest.
    const auto withDeepMember = [](int arrays) {
        // With kNestingLimit - 1 arrays inside it, the pack object reaches exactly the limit; one
        // more array goes past it.
        return xqtest::WithMember(Pack("D"), "Deep", xqtest::NestedArrays(arrays));
    };
    struct Case {
        const char* label;
        std::string pack;
        bool built;
    };
    const Case cases[] = {
        {"at the limit", withDeepMember(xqtest::kNestingLimit - 1), true},
        {"one past the limit", withDeepMember(xqtest::kNestingLimit), false},
        {"far too deep", withDeepMember(xqtest::kFarTooDeep), false},
        {"far too deep, nothing else", xqtest::NestedArrays(xqtest::kFarTooDeep), false},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Rebuild({{"Hard_FEN_Pack_9", Pack("Z")}}));
        const int raisedBefore = raised_;
        DebugMessages log;
        // The good pack 0 comes first, so a refusal of pack 1 leaves ids 0 to 9, while acceptance
        // gives 0 to 19.
        EXPECT_EQ(Rebuild({{"Hard_FEN_Pack_0", Pack("A")}, {"Hard_FEN_Pack_1", c.pack}}), c.built)
            << c.label;
        EXPECT_EQ(Ids(config_), Range(0, c.built ? 20 : 10)) << c.label;
        EXPECT_EQ(raised_, raisedBefore + (c.built ? 1 : 0)) << c.label;
        // Compared with !c.built and not just expected, so the message must also be absent when
        // the pack is accepted.
        EXPECT_EQ(log.Contains("Hard puzzles: pack \"Hard_FEN_Pack_1\": nested deeper than 64 "
                               "levels of arrays and objects; the rebuild stopped"),
                  !c.built)
            << c.label;
    }
}

TEST_F(HardPuzzleRebuildTest, EveryRebuildMakesNewItems) {
    ASSERT_TRUE(Rebuild({{"Hard_FEN_Pack_0", Pack("A")}}));
    // Copies the pointer and not a reference into the list, since the next rebuild replaces the
    // list's contents.
    const Config::ConfigGame::ChessHardItemPtr held = config_.ChessHardItemLst()[0];
    ASSERT_TRUE(Rebuild({{"Hard_FEN_Pack_0", Pack("B")}}));
    EXPECT_EQ(held->FEN(), "A0") << "a holder of an earlier item keeps its puzzle";
    // The earlier item is still alive through held, so a new item cannot have reused its address
    // and the comparison is reliable.
    EXPECT_NE(config_.ChessHardItemLst()[0], held);
    EXPECT_EQ(config_.ChessHardItemLst()[0]->FEN(), "B0");
}

}  // namespace
