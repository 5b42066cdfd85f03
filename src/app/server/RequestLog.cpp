/*
 * Builds log lines and writes them to a shared stream. Request and Event pass outside text through
 * Printable, then Write adds the newline and flushes under mutex_, so lines of different threads
 * do not mix. The time is taken before the lock, so neighbouring lines can be slightly out of time
 * order.
 */
#include "app/server/RequestLog.h"

#include <chrono>
#include <ctime>

namespace engine_server {

std::string RequestLog::Printable(std::string_view text, std::size_t limit) {
    std::string out;
    for (const char c : text.substr(0, limit)) {
        const auto byte = static_cast<unsigned char>(c);
        // A double quote is replaced as well, so a FEN cannot end its quoted field early.
        out += byte >= 0x20 && byte < 0x7f && c != '"' ? c : '?';
    }
    // The dots come on top of the limit: "abcdef" with limit 4 gives "abcd...".
    if (text.size() > limit) out += "...";
    return out;
}

std::string RequestLog::Now() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // The whole count since the epoch modulo 1000 leaves the milliseconds within the current
    // second.
    const auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[80];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec,
                  static_cast<int>(millis));
    return text;
}

void RequestLog::Request(std::string_view peer, int status, long long ms, int level,
                         std::string_view fen, std::string_view outcome) {
    std::string line = Now();
    line.append(" ").append(Printable(peer, 64));
    line.append(" ").append(std::to_string(status));
    line.append(" ").append(std::to_string(ms)).append("ms");
    line.append(" level=").append(level < 0 ? std::string("-") : std::to_string(level));
    line.append(" fen=\"").append(Printable(fen, kFenShown)).append("\" ");
    line.append(Printable(outcome, 200));
    Write(line);
}

void RequestLog::Event(std::string_view text) {
    std::string line = Now();
    line.append(" ").append(Printable(text, 400));
    Write(line);
}

void RequestLog::Write(const std::string& line) {
    std::lock_guard lock(mutex_);
    std::fputs(line.c_str(), stream_);
    std::fputc('\n', stream_);
    std::fflush(stream_);
}

}  // namespace engine_server
