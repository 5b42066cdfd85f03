// Named versioned documents in the protected store: update, fallback on error, reload.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameConfigSupport.h"
#include "config/ChessHardItem.h"
#include "config/Config.h"
#include "config/ConfigString.h"
#include "tests/support/InstalledStores.h"

using gameconfigtest::DebugMessages;
using nlohmann::json;

namespace {

using PuzzleDocument = Config::Config<Config::ChessHardItem>;

// Exercises named documents that are read from the protected store when constructed, or from a
// default text when the store has nothing usable. A successful update replaces the contents and
// writes them to the store, which the tests prove by building a second object of the same name. A
// failed update must leave the store alone and bring back what it holds, or an empty document when
// it holds nothing.
std::vector<int> Ids(const PuzzleDocument& document) {
    std::vector<int> ids;
    for (const Config::ChessHardItem& item : document.Items())
        ids.push_back(item.Id());
    return ids;
}

// Id 5 appears twice to show which item a lookup returns, and item 8 has neither text member, to
// show that both may be left out.
const json kGood = json::parse(
    R"({"Version":3,"Items":[{"Id":5,"FEN":"4k4/9","Help":"a0a1"},{"Id":8},{"Id":5,"FEN":"dup"}]})");

class ConfigDocumentTest : public testing::Test {
  protected:
    // GoogleTest builds a new fixture object for each test, so the stores are set up again every
    // time and a document saved by one test is not meant to reach the next.
    xqtest::InstalledStores stores_;
};

TEST_F(ConfigDocumentTest, NewDocumentReadsTheDefaultAndStoresNothing) {
    const PuzzleDocument document("Puzzles", R"({"Version":2,"Items":[{"Id":4}]})");
    EXPECT_EQ(document.ConfigName(), "Puzzles");
    EXPECT_EQ(document.Version(), 2);
    EXPECT_EQ(Ids(document), std::vector<int>{4});
    // Reading the default must not save it, or a later change of the default would be hidden by
    // the stored copy.
    EXPECT_FALSE(stores_.Protected().HasKey("Puzzles"));

    const Config::ConfigString empty("Names", Config::ConfigDocument::DEFAULT_DATA);
    EXPECT_EQ(empty.Version(), 0) << "a document without \"Version\" has version 0";
    EXPECT_TRUE(empty.Items().empty());
}

TEST_F(ConfigDocumentTest, AnAppliedDocumentIsNamedInTheLogButNeverShown) {
    // Has to exist before the update, because the messages it is asked about are written during
    // that call.
    const DebugMessages messages;
    PuzzleDocument document("Puzzles", "{}");
    ASSERT_TRUE(document.UpdateConfig(kGood));
    EXPECT_TRUE(messages.Contains("Config Puzzles: applying a document of"));
    // Looks for a piece of kGood's own content in each message, as the log may give the document's
    // name but not its text.
    for (const std::string& message : messages.All())
        EXPECT_EQ(message.find("4k4/9"), std::string::npos) << "the stored value reached the log";
}

TEST_F(ConfigDocumentTest, UpdateAppliesStoresAndReloads) {
    PuzzleDocument document("Puzzles", "{}");
    ASSERT_TRUE(document.UpdateConfig(kGood));
    EXPECT_EQ(document.Version(), 3);
    EXPECT_EQ(Ids(document), (std::vector<int>{5, 8, 5}));
    // The lookup returns the first match, so the later item with the same id stays in the list but
    // cannot be reached by id.
    EXPECT_EQ(document.GetItemById(5)->FEN(), "4k4/9") << "the first item of an id";
    EXPECT_EQ(document.GetItemById(8)->Help(), "");
    EXPECT_EQ(document.GetItemById(6), nullptr);
    // Compares parsed values, so spacing and member order in the stored text do not matter.
    EXPECT_EQ(json::parse(stores_.Protected().GetString("Puzzles")), kGood);

    // The default here is empty, so version 3 and the three items can only have come from the
    // store.
    const PuzzleDocument reloaded("Puzzles", "{}");
    EXPECT_EQ(reloaded.Version(), 3);
    EXPECT_EQ(Ids(reloaded), (std::vector<int>{5, 8, 5}));
}

TEST_F(ConfigDocumentTest, FailedUpdateFallsBackToTheStoredDocument) {
    // Each text breaks one rule: a version in quotes, items that are an object, a text id, a bare
    // number as an item, a numeric FEN, and an array at the top. Where a good item comes before
    // the bad one, it must not survive on its own.
    const char* bad[] = {
        R"({"Version":"4","Items":[]})",
        R"({"Version":4,"Items":{"Id":1}})",
        R"({"Version":4,"Items":[{"Id":1},{"Id":"two"}]})",
        R"({"Version":4,"Items":[{"Id":1},7]})",
        R"({"Version":4,"Items":[{"Id":1,"FEN":9}]})",
        R"([1,2])",
    };
    PuzzleDocument document("Puzzles", "{}");
    ASSERT_TRUE(document.UpdateConfig(kGood));
    const std::string stored = stores_.Protected().GetString("Puzzles");
    for (const char* text : bad) {
        // A new log for each text, so an error reported for an earlier one cannot satisfy the
        // check.
        DebugMessages log;
        EXPECT_FALSE(document.UpdateConfig(json::parse(text))) << text;
        EXPECT_TRUE(log.Contains("Config Puzzles error!")) << text;
        EXPECT_EQ(document.Version(), 3) << text;
        EXPECT_EQ(Ids(document), (std::vector<int>{5, 8, 5})) << text;
        EXPECT_EQ(stores_.Protected().GetString("Puzzles"), stored) << "not stored: " << text;
    }
}

TEST_F(ConfigDocumentTest, FailedFirstUpdateFallsBackToAnEmptyDocument) {
    // The default is given version 9 and an item so that the fallback can be told from it: after
    // the failure the version is 0 and the list is empty, holding neither "a" nor the valid "x".
    Config::ConfigString document("Names", R"({"Version":9,"Items":["a"]})");
    DebugMessages log;
    EXPECT_FALSE(document.UpdateConfig(json::parse(R"({"Version":1,"Items":["x",2]})")));
    EXPECT_TRUE(log.Contains("Config Names error!"));
    EXPECT_EQ(document.Version(), 0);
    EXPECT_TRUE(document.Items().empty());
    EXPECT_FALSE(stores_.Protected().HasKey("Names"));
}

TEST_F(ConfigDocumentTest, StringDocumentKeepsItemOrder) {
    Config::ConfigString document("Names", "{}");
    ASSERT_TRUE(document.UpdateConfig(json::parse(R"({"Version":1,"Items":["b","a","b"]})")));
    EXPECT_EQ(document.Items(), (std::vector<std::string>{"b", "a", "b"}));
    // Leaving out the list is valid and clears it; the old items are not kept. The update is
    // stored as well, as the new object below reads version 2.
    ASSERT_TRUE(document.UpdateConfig(json::parse(R"({"Version":2})")));
    EXPECT_TRUE(document.Items().empty()) << "a document without \"Items\" empties the list";
    EXPECT_EQ(Config::ConfigString("Names", "{}").Version(), 2);
}

TEST_F(ConfigDocumentTest, DamagedStoredDocumentGivesTheDefault) {
    // Three kinds of damage: text that is not JSON, JSON that is not an object, and an object with
    // a wrong item. The last has version 1, so seeing version 2 shows that nothing of it was kept.
    for (const char* stored : {"{not json", "[1]", R"({"Version":1,"Items":[3]})"}) {
        stores_.Protected().SetString("Puzzles", stored);
        DebugMessages log;
        const PuzzleDocument document("Puzzles", R"({"Version":2,"Items":[{"Id":1}]})");
        EXPECT_EQ(document.Version(), 2) << stored;
        EXPECT_EQ(Ids(document), std::vector<int>{1}) << stored;
        EXPECT_FALSE(log.All().empty()) << stored;
    }
}

}  // namespace
