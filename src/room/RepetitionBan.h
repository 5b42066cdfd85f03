#pragma once

#include <string_view>

namespace room {

// The forth-and-back test of two moves. Repeated play itself is judged by RepetitionRules,
// over whole positions.
class RepetitionBan {
  public:
    // True when `move2` is `move1` played backwards (the source of each is the target of the
    // other). A text shorter than four characters is logged and answers false.
    static bool IsMoveRevert(std::string_view move1, std::string_view move2);
};

}  // namespace room
