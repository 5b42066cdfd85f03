// The table of piece styles: every picture is named once, an index and its style and kind go
// both ways, and the colour choice steps through the Black colour sets.
#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "catalog/PieceStyleCatalog.h"

using catalog::PieceStyleCatalog;

// Checks the piece style table against its own constants, and the arithmetic between a picture's
// flat index and its style and kind. One test walks the table, one walks the index range and one
// steps the colour choice. They share no state, so their order does not matter.
TEST(PieceStyleCatalog, EveryPictureHasItsOwnNameAndACharacter) {
    std::set<std::string_view> names;
    for (const PieceStyleCatalog::Entry& entry : PieceStyleCatalog::kEntries) {
        for (int slot = 0; slot < PieceStyleCatalog::kKinds; ++slot) {
            const auto at = static_cast<std::size_t>(slot);
            EXPECT_TRUE(names.insert(entry.pictures[at]).second) << entry.pictures[at];
            EXPECT_TRUE(entry.pictures[at].starts_with("piece_")) << entry.pictures[at];
            EXPECT_FALSE(entry.characters[at].empty()) << entry.pictures[at];
        }
    }
    // Equal only if the table holds exactly kPictures distinct names, so a missing row fails here
    // even when nothing repeats.
    EXPECT_EQ(static_cast<int>(names.size()), PieceStyleCatalog::kPictures);
}

TEST(PieceStyleCatalog, AnIndexNamesOneStyleAndKind) {
    for (int index = 0; index < PieceStyleCatalog::kPictures; ++index) {
        const int style = PieceStyleCatalog::StyleAt(index);
        const int kind = PieceStyleCatalog::KindAt(index);
        EXPECT_GE(kind, 1);
        EXPECT_LE(kind, PieceStyleCatalog::kKinds);
        EXPECT_LT(style, PieceStyleCatalog::kStyles);
        EXPECT_EQ(PieceStyleCatalog::Index(style, kind), index);
    }
    // Style 0 comes out whatever the set number here; the other styles start at 1, so set 0 gives
    // style 1.
    EXPECT_EQ(PieceStyleCatalog::StyleOf(true, 1), 0);
    for (int set = 0; set < PieceStyleCatalog::kColourSets; ++set)
        EXPECT_EQ(PieceStyleCatalog::StyleOf(false, set), 1 + set);
}

TEST(PieceStyleCatalog, TheColourChoiceStepsThroughTheSetsAndWrapsToTheFirst) {
    struct Case {
        int from;
        int next;
    };
    // From 1 the choice wraps to 0, and numbers outside the sets, such as -1 or 7, also go to 0.
    for (const Case c : {Case{0, 1}, Case{1, 0}, Case{-1, 0}, Case{2, 0}, Case{7, 0}})
        EXPECT_EQ(PieceStyleCatalog::NextColourSet(c.from), c.next) << c.from;
}
