#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "board/Chess.h"

namespace screens {

// Places a hard puzzle's pieces from the board field of its FEN. Each side draws from a pool
// of one full face-up set (Red negative identities, Black positive, slot order), so a letter
// takes the first piece of its kind still in its side's pool. Digits skip columns, "/" starts
// the next row, a letter always advances the column, even when its pool has no such piece
// left, and any other character is skipped. Squares off the board place nothing.
class HardPuzzlePlacement {
  public:
    static std::vector<std::unique_ptr<board::Chess>> Place(std::string_view fen);
};

}  // namespace screens
