#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "board/CustomVector2.h"

namespace board {

// Text names of squares and moves: a file letter "a".."i" for X 0..8 followed by the rank
// digit 9 - Y, so (4, 9) is "e0" and (4, 0) is "e9". A move is the source name followed by
// the target name, e.g. "h2e2"; "xxxx" stands for no move.
class SquareName {
  public:
    static constexpr std::string_view NoMove = "xxxx";

    // The name of a square, or nullopt when the square is off the board.
    static std::optional<std::string> ToName(const CustomVector2& square);

    // The square of a two-character name, or nullopt when the text is not a square name.
    static std::optional<CustomVector2> Parse(std::string_view name);

    // The four-character move text, or NoMove when either square is off the board.
    static std::string ToMove(const CustomVector2& from, const CustomVector2& to);

    // Source and target of a four-character move text; nullopt for NoMove or any bad text.
    static std::optional<std::pair<CustomVector2, CustomVector2>> ParseMove(std::string_view move);
};

}  // namespace board
