#pragma once

#include <optional>

#include "board/ChineseChessType.h"
#include "board/CustomVector2.h"
#include "board/Team.h"

namespace board {

// The identity numbering of the pieces. The absolute value of an identity names a starting
// slot and the kind dealt there; the sign is the side (negative Red, zero or positive Black).
// Slots 1..15 are the non-king pieces and 17 is the king; 0, 16 and anything above 17 name
// no piece.
class ChessIdentity {
  public:
    static constexpr int KingSlot = 17;
    static constexpr int SlotCount = 15;  // non-king slots, numbered 1..15

    // The kind of an identity, or nullopt when the number names no piece.
    static std::optional<ChineseChessType> KindOf(int id);

    // Black for zero or positive identities, Red for negative ones.
    static Team TeamOf(int id) { return id >= 0 ? Team::Black : Team::Red; }

    // The Classic starting square of an identity, or nullopt when the number names no piece.
    static std::optional<CustomVector2> ClassicSquareOf(int id);

    // The signed identity of a slot number (1..15 or 17) for a side.
    static int IdOf(int slot, Team team) { return team == Team::Red ? -slot : slot; }
};

}  // namespace board
