#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "host/core/Result.h"

namespace room {

// Checks position text brought in from outside (pasted by the player, or the start of a record
// file) before a Classic game starts from it: ten rows of nine squares of known letters, the side
// to move, one king per side in its palace, no more pieces of a kind than a side starts with, each
// on a square it can reach, the side to move unable to take the other king, and a move left to
// play. Fields after the side to move (as other programs write them) are ignored.
class FenCheck {
  public:
    static constexpr std::size_t kMaxLength = 256;

    // Pasted text is read to this length at most.
    static constexpr std::size_t kMaxPastedLength = 64 * 1024;

    // The position in the game's own form, "<board> w" or "<board> b", or an error naming what
    // is wrong.
    static host::Result<std::string> Classic(std::string_view text);
    // The same for text the player pasted: its first line that is not blank, as standard FEN
    // ("<board> w - - 0 1"), the game's own form, or either after "FEN " as the game once
    // copied it; lines after it (a move list) are left out.
    static host::Result<std::string> Pasted(std::string_view text);
    // The game's own form of a position ("<board> w") as standard FEN, "<board> w - - 0 1": no
    // castling or en passant in Xiangqi, no moves counted yet.
    static std::string Standard(std::string_view position);
};

}  // namespace room
