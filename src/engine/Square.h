#pragma once

#include <string_view>

#include "engine/ChineseChessAIAPI.h"

namespace engine {

// A cell of the padded board, by the index 0..153 the engine's tables are read at. It wraps
// that one int and costs nothing to build or read, so that a square is never passed where a
// piece code, a colour or an offset is meant.
class Square {
  public:
    constexpr Square() = default;  // cell 0, a border cell: no square
    constexpr explicit Square(int index) : index_(index) {}
    // The square of a rank (0 = Red's back rank) and a file (0 = file a).
    static constexpr Square Of(int rank, int file) { return Square(geometry::CellOf(rank, file)); }

    constexpr int Index() const { return index_; }
    constexpr int Rank() const { return geometry::RankOf(index_); }
    constexpr int File() const { return geometry::FileOf(index_); }
    // One of the 90 cells of the playing area.
    constexpr bool IsPlayingCell() const { return geometry::IsPlayingCell(index_); }
    // The cell `offset` cells on: an entry of ORTHOGONALS, DIAGONALS and the like.
    constexpr Square Plus(int offset) const { return Square(index_ + offset); }
    // The same file on the other side of the river, as MIRROR_SQUARE gives it (cell 0 for a
    // border cell).
    constexpr Square Mirrored() const { return Square(ChineseChessAIAPI::MIRROR_SQUARE[index_]); }
    // The square's name, such as "e0"; "xx" for a border cell.
    constexpr std::string_view Name() const { return ChineseChessAIAPI::COORDINATES[index_]; }

    constexpr bool operator==(const Square&) const = default;

  private:
    int index_ = 0;
};

}  // namespace engine
