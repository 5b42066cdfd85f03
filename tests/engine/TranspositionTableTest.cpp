// The transposition table: a key's slot, replacement on store, and clearing.

#include <gtest/gtest.h>

#include "engine/TranspositionTable.h"

namespace {

using engine::TranspositionTable;

TEST(TranspositionTable, AKeyTakesTheSlotOfItsLow31BitsModuloTheSize) {
    TranspositionTable table(1024);
    table.Clear();
    EXPECT_FALSE(table.Written());
    table.Store({-2147483647 - 1 + 5, 3, 0, 40, 77});  // the sign bit is ignored: slot 5
    EXPECT_TRUE(table.Written());
    // At finds a slot without comparing keys: this entry was stored under a different key, so a
    // reader has to check hashKey before relying on it.
    EXPECT_EQ(table.At(5).bestMove, 77) << "key 5 shares the slot and reads the entry";
    EXPECT_EQ(table.At(5 + 1024).score, 40);
    // 1029 modulo 1024 is 5, so this lands on the entry stored above.
    table.Store({1029, 1, 2, -8, 9});
    EXPECT_EQ(table.At(5).hashKey, 1029) << "a store always replaces";
    table.Clear();
    EXPECT_FALSE(table.Written());
    EXPECT_EQ(table.At(5).hashKey, 0) << "cleared entries are all zeros";
    EXPECT_EQ(table.At(5).bestMove, 0);
}

TEST(TranspositionTable, ResizingEmptiesTheTable) {
    TranspositionTable table(1024);
    table.Clear();
    table.Store({7, 1, 0, 1, 1});
    table.Resize(2048);
    EXPECT_EQ(table.Entries(), 2048);
    EXPECT_FALSE(table.Written());
    // Slot 7 exists in both sizes, so a zero here shows that entries are dropped and not carried
    // over.
    EXPECT_EQ(table.At(7).hashKey, 0);
    table.Store({2047, 1, 0, 1, 3});
    // The low 31 bits of -1 are 2147483647, which modulo 2048 is 2047.
    EXPECT_EQ(table.At(-1).bestMove, 3) << "the last slot of the new size";
}

}  // namespace
