#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "board/ChineseChessType.h"
#include "board/CustomVector2.h"
#include "board/Team.h"

namespace board {

// A board of piece letters for writing moves down: the board field of a position text read
// into a 10 x 9 grid (row 0 Black's back rank), capitals Red, small letters Black, K A B N R C
// P, and X/x for a face-down piece of the Hide game. Empty squares hold 0.
class NotationBoard {
  public:
    using Grid = std::array<std::array<char, 9>, 10>;

    // Reads the board field (text up to the first space); nullopt with a reason in `error` for a
    // text that is not ten rows of nine squares of known letters.
    static std::optional<NotationBoard> FromFen(std::string_view fen, std::string* error = nullptr);

    char At(const CustomVector2& square) const;
    void Set(const CustomVector2& square, char letter);
    // Moves the letter on `from` to `to`, capturing what stood there. A face-down letter is
    // replaced by `revealed` (a letter of its side) when given, else by the letter of the kind
    // it moved as, since a moved piece is face-up.
    void Apply(const CustomVector2& from, const CustomVector2& to, char revealed = 0);

    // The kind a letter on a square moves as: its own kind, or for X/x the kind of the slot
    // whose starting square it stands on; Empty for no piece.
    static ChineseChessType KindOf(char letter, const CustomVector2& square);
    static Team TeamOf(char letter);
    // The letter of a kind for a side ("R", "c" ...); 0 for Empty.
    static char LetterOf(ChineseChessType kind, Team team);

    // The start position held face-down pieces, so this is a Hide game, where revealed advisors
    // and elephants leave the palace and cross the river.
    bool FreeGuards() const { return freeGuards_; }

  private:
    Grid grid_{};
    bool freeGuards_ = false;
};

}  // namespace board
