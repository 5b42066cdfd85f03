/*
 * Tests whether one coordinate move undoes another by comparing their halves crosswise: "h2e2" and
 * "e2h2" match, "h2e2" and "e2e4" do not. Characters after the fourth are ignored.
 */
#include "room/RepetitionBan.h"

#include <string>

#include "base/xDebug.h"

namespace room {

bool RepetitionBan::IsMoveRevert(std::string_view move1, std::string_view move2) {
    if (move1.size() < 4 || move2.size() < 4) {
        Quorin::xDebug::LogError("cannot compare the moves \"" + std::string(move1.substr(0, 8)) +
                                 "\" and \"" + std::string(move2.substr(0, 8)) +
                                 "\": a move is four characters");
        return false;
    }
    return move1.substr(0, 2) == move2.substr(2, 2) && move1.substr(2, 2) == move2.substr(0, 2);
}

}  // namespace room
