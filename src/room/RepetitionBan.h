#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The forth-and-back rule: after both sides have moved one piece there and back twice
// (A B A' B' A B A' B'), the side to move may not play A again to start a third cycle, unless
// it is in check.
class RepetitionBan {
  public:
    // How many of the last moves the room keeps.
    static constexpr std::size_t kRemembered = 8;

    // The banned move (the oldest of the eight) when the pattern holds, else empty.
    static std::string BannedMove(const std::vector<std::string>& lastMoves, bool inCheck);

    // True when `move2` is `move1` played backwards (the source of each is the target of the
    // other). A text shorter than four characters is logged and answers false.
    static bool IsMoveRevert(std::string_view move1, std::string_view move2);
};
