/*
 * Checks the lookup table built from a language file and how later entries are laid over it.
 * FromText reads the document and keeps the first text of a repeated key, while Overlay lets the
 * last one win. Lookups then fall back to the key itself when there is no text for it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "localization/LocalizationTable.h"

using localization::LocalizationEntry;
using localization::LocalizationTable;

namespace {

LocalizationTable TableOf(const std::string& groups) {
    std::string error;
    const auto table = LocalizationTable::FromText(
        "<?xml version=\"1.0\"?><Localization>" + groups + "</Localization>", error);
    // A failed parse is recorded but does not stop the test. The caller then gets an empty table
    // instead of reading a missing value.
    EXPECT_TRUE(table) << error;
    return table.value_or(LocalizationTable{});
}

}  // namespace

TEST(LocalizationTable, KeepsTheFirstTextOfARepeatedKeyAndReportsIt) {
    std::string error;
    std::vector<std::string> duplicates;
    const auto table = LocalizationTable::FromText(
        "<?xml version=\"1.0\"?><L><A><T name=\"k\">first</T><T name=\"j\">j</T></A>"
        "<B><T name=\"k\">second</T></B></L>",
        error, &duplicates);
    ASSERT_TRUE(table) << error;
    EXPECT_EQ(table->GetText("k"), "first");
    EXPECT_EQ(table->Size(), 2u);
    // The repeat is in another group, so keys are unique across the whole file and not just within
    // a group.
    EXPECT_EQ(duplicates, std::vector<std::string>{"k"});
}

TEST(LocalizationTable, GetTextFallsBackToTheKey) {
    const LocalizationTable table = TableOf("<G><T name=\"hello\">Xin chào</T><T name=\"e\"/></G>");
    struct Case {
        const char* key;
        const char* text;
    };
    // A stored empty text is a real text: "e" gives "" and not "e". Find and Contains tell a
    // missing key from one whose text is empty.
    const Case cases[] = {{"hello", "Xin chào"}, {"missing", "missing"}, {"", ""}, {"e", ""}};
    for (const Case& c : cases)
        EXPECT_EQ(table.GetText(c.key), c.text) << c.key;
    EXPECT_EQ(table.Find("missing"), nullptr);
    EXPECT_TRUE(table.Contains("e"));
}

TEST(LocalizationTable, OverlayReplacesAndAddsTextsInOrder) {
    LocalizationTable table = TableOf("<G><T name=\"a\">1</T><T name=\"b\">2</T></G>");
    const std::vector<LocalizationEntry> online = {{"b", "x"}, {"c", "y"}, {"c", "z"}};
    // The result lists the keys that were replaced. "c" is new at first, but its second entry
    // replaces the first, so it is listed and ends as "z".
    EXPECT_EQ(table.Overlay(online), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(table.Keys(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(table.GetText("a"), "1");
    EXPECT_EQ(table.GetText("b"), "x");
    EXPECT_EQ(table.GetText("c"), "z");
}

TEST(LocalizationTable, AFailedParseYieldsNoTable) {
    std::string error;
    EXPECT_FALSE(LocalizationTable::FromText("<L><G/></L>", error));
    EXPECT_NE(error.find("missing XML declaration"), std::string::npos) << error;
}
