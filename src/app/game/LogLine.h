#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

#include "base/xDebug.h"

namespace app::game {

// One message of the game's log as one line of text: the time in UTC to the millisecond, the
// level and the message, ended by a newline:
//   2026-12-25T08:22:49.123Z WARNING Sound clip Tap has no sound file; it is left out
// Control characters of the message are written as escapes ("\n", "\r", "\t", "\x1b"), so a
// message is always one line and cannot forge others; a message longer than kMaxMessageBytes
// is cut there (never inside a UTF-8 character) and says how much was left out.
class LogLine {
  public:
    static constexpr std::size_t kMaxMessageBytes = 8 * 1024;

    static std::string Format(std::chrono::system_clock::time_point time,
                              Quorin::xDebug::Level level, std::string_view message);

    // "2026-12-25T08:22:49.123Z".
    static std::string Timestamp(std::chrono::system_clock::time_point time);
};

}  // namespace app::game
