#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "board/CustomVector2.h"
#include "board/NotationBoard.h"
#include "board/Team.h"

namespace board {

// How a record's moves are written.
enum class NotationStyle { Chinese = 0, Wxf = 1 };

// The characters of Chinese notation: each side's piece names indexed by kind (Empty first,
// then Pawn, BiShop, Elephant, Knight, Cannon, Rook, King), the three move words and the
// position words of pieces sharing a file.
struct ChineseGlyphs {
    std::array<std::string_view, 8> red;
    std::array<std::string_view, 8> black;
    std::string_view forward;
    std::string_view back;
    std::string_view sideways;
    std::string_view front;
    std::string_view middle;
    std::string_view rear;

    // 帅仕相马车炮兵 / 将士象马车炮卒, 进退平, 前中后.
    static const ChineseGlyphs Simplified;
    // 帥仕相傌俥炮兵 / 將士象馬車砲卒, 進退平, 前中後.
    static const ChineseGlyphs Traditional;
};

// Writes a move in Chinese or WXF notation from the position before it.
//
// Files are counted from each side's own right: Red's 一..九 (WXF 1..9) run from column i to a,
// Black's １..９ (full-width; WXF 1..9) from column a to i. A straight mover (king, rook, cannon,
// pawn) going forward or back gives the number of ranks, a diagonal mover (advisor, elephant,
// horse) the file it lands on; a sideways move gives the file it lands on. Red's numbers are
// Chinese numerals, Black's full-width digits.
//
// Two like pieces on one file are told apart by 前/后 in place of the file (前炮平四; WXF +C.5,
// -R+1). Advisors and elephants are not, where the direction of the move already tells them
// apart (always so in the Classic game). Pawns: two on a file 前/后 (WXF +P/-P), three 前/中/后,
// four or five 一..五 counted from the front (WXF, from three on, the ordinal digit counted from
// the front: 1P, 2P, 3P ...). When two files both hold several pawns, the file of the moving pawn
// follows the pawn's name (前兵三进一, WXF +P3+1, 2P7.6).
class MoveNotation {
  public:
    // Supplies the identity a face-down piece turned out to have: the letter of its side for the
    // piece that moved from `from`, or 0 when unknown (it is then written as the kind it moved
    // as, also afterwards).
    using Reveal = std::function<char(const CustomVector2& from, Team team)>;

    // The move from `from` to `to` on `board`; empty when `from` holds no piece or `to` is off
    // the board.
    static std::string Chinese(const NotationBoard& board, const CustomVector2& from,
                               const CustomVector2& to,
                               const ChineseGlyphs& glyphs = ChineseGlyphs::Simplified);
    static std::string Wxf(const NotationBoard& board, const CustomVector2& from,
                           const CustomVector2& to);
    static std::string Write(NotationStyle style, const NotationBoard& board,
                             const CustomVector2& from, const CustomVector2& to,
                             const ChineseGlyphs& glyphs = ChineseGlyphs::Simplified);

    // Every move of a game written from its start position; a move that cannot be read or has
    // no piece to move is written as its coordinate text, and the board is left as it was.
    static std::vector<std::string> Record(std::string_view startFen,
                                           const std::vector<std::string>& moves,
                                           NotationStyle style,
                                           const ChineseGlyphs& glyphs = ChineseGlyphs::Simplified,
                                           const Reveal& reveal = {});
};

}  // namespace board
