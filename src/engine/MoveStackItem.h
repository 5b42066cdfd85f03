#pragma once

namespace engine {

// An entry of a generated move list: the move and its ordering score. `value` carries a move
// handed back through readHashEntry and sortPvMove; the search itself passes plain moves, and
// the engine keeps its undo records in a type of its own.
struct MoveStackItem {
    int score = 0;
    int move = 0;
    int value = 0;
};

}  // namespace engine

// The engine's published names are used unqualified by the game, as they always were.
using engine::MoveStackItem;
