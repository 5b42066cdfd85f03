#pragma once

#include <cstdint>

namespace engine {

// One transposition-table entry; an empty entry is all zeros.
struct HashTableItem {
    int32_t hashKey = 0;
    int32_t depth = 0;
    int32_t flag = 0;
    int32_t score = 0;
    int32_t bestMove = 0;
};

}  // namespace engine

// The engine's published names are used unqualified by the game, as they always were.
using engine::HashTableItem;
