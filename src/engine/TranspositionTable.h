#pragma once

#include <cstdint>
#include <vector>

#include "engine/HashTableItem.h"

namespace engine {

// The transposition table: one entry per slot, the slot of a key its low 31 bits modulo the
// number of entries, always replaced on store. Sized once, then only cleared, so loading a
// position does not reallocate.
class TranspositionTable {
  public:
    explicit TranspositionTable(int entries) : entries_(entries) {}

    int Entries() const { return entries_; }
    // Empties the table and gives it `entries` entries.
    void Resize(int entries) {
        items_.clear();
        entries_ = entries;
        Clear();
    }
    // Makes every entry empty; a table no store wrote since its last clearing is left alone.
    void Clear();
    const HashTableItem& At(int32_t key) const { return items_[Slot(key)]; }
    void Store(const HashTableItem& item) {
        items_[Slot(item.hashKey)] = item;
        written_ = true;
    }
    // True once an entry was stored since the table was last cleared.
    bool Written() const { return written_; }

  private:
    int Slot(int32_t key) const { return (key & 0x7FFFFFFF) % entries_; }

    int entries_;
    std::vector<HashTableItem> items_;
    bool written_ = false;
};

}  // namespace engine
