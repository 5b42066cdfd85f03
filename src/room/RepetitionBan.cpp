#include "room/RepetitionBan.h"

#include "base/xDebug.h"

std::string RepetitionBan::BannedMove(const std::vector<std::string>& lastMoves, bool inCheck) {
    if (inCheck || lastMoves.size() != kRemembered) return {};
    const auto& m = lastMoves;
    const bool repeated = m[0] == m[4] && m[1] == m[5] && m[2] == m[6] && m[3] == m[7];
    if (!repeated || !IsMoveRevert(m[0], m[2]) || !IsMoveRevert(m[1], m[3])) return {};
    return m[0];
}

bool RepetitionBan::IsMoveRevert(std::string_view move1, std::string_view move2) {
    if (move1.size() < 4 || move2.size() < 4) {
        Quorin::xDebug::LogError("cannot compare the moves \"" + std::string(move1.substr(0, 8)) +
                                 "\" and \"" + std::string(move2.substr(0, 8)) +
                                 "\": a move is four characters");
        return false;
    }
    return move1.substr(0, 2) == move2.substr(2, 2) && move1.substr(2, 2) == move2.substr(0, 2);
}
