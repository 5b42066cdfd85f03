#include "app/game/LogLine.h"

#include <time.h>

#include <array>
#include <cstdio>

namespace app::game {
namespace {

// The length of the longest prefix of `text` of at most `limit` bytes that ends between two
// UTF-8 characters.
std::size_t WholeCharactersWithin(std::string_view text, std::size_t limit) {
    if (text.size() <= limit) return text.size();
    std::size_t end = limit;
    // A continuation byte (10xxxxxx) belongs to the character before it.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return end;
}

void AppendEscaped(std::string& line, std::string_view text) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n') {
            line += "\\n";
        } else if (c == '\r') {
            line += "\\r";
        } else if (c == '\t') {
            line += "\\t";
        } else if (byte < 0x20 || byte == 0x7F) {
            std::array<char, 5> escape{};
            std::snprintf(escape.data(), escape.size(), "\\x%02x", byte);
            line += escape.data();
        } else {
            line += c;
        }
    }
}

}  // namespace

std::string LogLine::Timestamp(std::chrono::system_clock::time_point time) {
    using std::chrono::duration_cast;
    using std::chrono::milliseconds;
    const auto sinceEpoch = duration_cast<milliseconds>(time.time_since_epoch()).count();
    // Floor division, so a time before 1970 still gets 0..999 milliseconds.
    long long seconds = sinceEpoch / 1000;
    long long millis = sinceEpoch % 1000;
    if (millis < 0) {
        millis += 1000;
        --seconds;
    }
    const auto whole = static_cast<time_t>(seconds);
    struct tm utc {};
    if (::gmtime_r(&whole, &utc) == nullptr) return "0000-00-00T00:00:00.000Z";
    // Room for any int in each field, which the compiler checks for.
    std::array<char, 96> text{};
    std::snprintf(text.data(), text.size(), "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ",
                  utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min,
                  utc.tm_sec, static_cast<int>(millis));
    return text.data();
}

std::string LogLine::Format(std::chrono::system_clock::time_point time, Quorin::xDebug::Level level,
                            std::string_view message) {
    const std::size_t kept = WholeCharactersWithin(message, kMaxMessageBytes);
    std::string line = Timestamp(time);
    line += ' ';
    line += Quorin::xDebug::LevelName(level);
    line += ' ';
    AppendEscaped(line, message.substr(0, kept));
    if (kept < message.size()) {
        line += " [" + std::to_string(message.size() - kept) + " more bytes left out]";
    }
    line += '\n';
    return line;
}

}  // namespace app::game
