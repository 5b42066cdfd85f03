#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "game/GameRecord.h"
#include "host/core/Result.h"

namespace room {

// The text form of a saved game. Lines end with "\n" ("\r\n" is read too):
//
//     xiangqi-record 1
//     FEN rnbakabnr/9/1c5c1/p1p1p1p1p/9/9/P1P1P1P1P/1C5C1/9/RNBAKABNR w
//     h2e2
//     h9g7
//
// The first line names the format and its version, the second the start position (board and
// side to move, as the game writes it), then one coordinate move per line, oldest first; blank
// lines at the end are ignored. Reading checks everything: the start position as a pasted one,
// then every move with the board's move rules in turn, and names the line of the first fault.
class GameRecordFile {
  public:
    static constexpr std::string_view kHeader = "xiangqi-record 1";
    static constexpr std::string_view kFenPrefix = "FEN ";
    // A record longer than this is not one the game wrote.
    static constexpr std::size_t kMaxBytes = 64 * 1024;
    static constexpr std::size_t kMaxMoves = 900;

    static std::string Write(const game::GameRecord& record);
    static host::Result<game::GameRecord> Read(std::string_view text);
};

}  // namespace room
