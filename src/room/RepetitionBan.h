#pragma once

#include <cstddef>
#include <string_view>

// The room's list of last moves and the forth-and-back test of two moves. Repeated play itself
// is judged by RepetitionRules, over whole positions.
class RepetitionBan {
  public:
    // How many of the last moves the room keeps.
    static constexpr std::size_t kRemembered = 8;

    // True when `move2` is `move1` played backwards (the source of each is the target of the
    // other). A text shorter than four characters is logged and answers false.
    static bool IsMoveRevert(std::string_view move1, std::string_view move2);
};
