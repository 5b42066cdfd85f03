/*
 * Keeps a start position and a move list that changes at its newest end, except when a reset
 * clears it.
 */
#include "game/GameRecord.h"

#include <utility>

namespace game {

void GameRecord::Reset(std::string startFen) {
    startFen_ = std::move(startFen);
    moves_.clear();
}

void GameRecord::Push(std::string move) {
    moves_.push_back(std::move(move));
}

bool GameRecord::PopBack() {
    if (moves_.empty()) return false;
    moves_.pop_back();
    return true;
}

}  // namespace game
