#pragma once

#include <cstdint>

// A generated move with its ordering score, an undo record, or a move passed by reference.
struct MoveStackItem {
    int score = 0;
    int depth = 0;
    int time = 0;
    int pv = 0;
    int move = 0;
    int sixty = 0;
    int32_t hashKey = 0;
    int side = 0;
    int value = 0;
};
