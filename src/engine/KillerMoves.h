#pragma once

#include <array>

#include "engine/ChineseChessAIAPI.h"

namespace engine {

// The two latest quiet moves of each ply that cut off, the newer first.
class KillerMoves {
  public:
    static constexpr int MAX_PLY = ChineseChessAIAPI::MAX_PLY;

    void Clear() { moves_.fill(0); }
    int First(int ply) const { return moves_[ply]; }
    int Second(int ply) const { return moves_[MAX_PLY + ply]; }
    void Add(int ply, int move) {
        moves_[MAX_PLY + ply] = moves_[ply];
        moves_[ply] = move;
    }

  private:
    std::array<int, 2 * MAX_PLY> moves_{};  // the first of ply p at [p], the second at [64 + p]
};

}  // namespace engine
