/*
 * Empties the table, allocating its entries on the first clearing or after a resize and otherwise
 * refilling them only when written.
 */
#include "engine/TranspositionTable.h"

#include <algorithm>
#include <cstddef>

namespace engine {

void TranspositionTable::Clear() {
    if (items_.size() != static_cast<std::size_t>(entries_)) {
        items_.assign(entries_, HashTableItem{});
        items_.shrink_to_fit();
    } else if (written_) {
        std::fill(items_.begin(), items_.end(), HashTableItem{});
    }
    written_ = false;
}

}  // namespace engine
