#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "engine/ChineseChessAIAPI.h"

namespace engine {

// The triangular table of the search's best lines: row p holds the best line found from ply p,
// its moves at columns p and on; row 0 is the principal variation from the root.
class PrincipalVariation {
  public:
    static constexpr int MAX_PLY = ChineseChessAIAPI::MAX_PLY;

    void Clear() {
        moves_.fill(0);
        lengths_.fill(0);
    }
    // A node at `ply` starts with an empty line.
    void StartPly(int ply) { lengths_[ply] = ply; }
    // `move` at `ply` heads the line, followed by the best line of the ply below.
    void Store(int ply, int move) {
        const int row = ply * MAX_PLY;
        moves_[row + ply] = move;
        for (int q = ply + 1; q < lengths_[ply + 1]; ++q)
            moves_[row + q] = moves_[row + MAX_PLY + q];
        lengths_[ply] = lengths_[ply + 1];
    }
    int Move(int ply, int index) const { return moves_[ply * MAX_PLY + index]; }
    int Length(int ply) const { return lengths_[ply]; }
    // The root line's move at `ply`: the previous iteration's move there while it is followed.
    int RootMoveAt(int ply) const { return moves_[ply]; }
    std::span<const int> RootLine() const {
        return {moves_.data(), static_cast<std::size_t>(lengths_[0])};
    }

  private:
    std::array<int, MAX_PLY * MAX_PLY> moves_{};
    std::array<int, MAX_PLY + 1> lengths_{};  // one spare: a capture at ply 63 reads ply 64
};

}  // namespace engine
