#pragma once

#include <cstdio>
#include <mutex>
#include <string>
#include <string_view>

namespace engine_server {

// One line per request (and per server event), each written whole to one stream.
class RequestLog {
  public:
    // Position texts are quoted up to this many bytes.
    static constexpr std::size_t kFenShown = 100;

    explicit RequestLog(std::FILE* stream) : stream_(stream) {}

    // "<UTC time> <peer> <status> <ms>ms level=<level> fen=\"...\" <outcome>".
    void Request(std::string_view peer, int status, long long ms, int level, std::string_view fen,
                 std::string_view outcome);
    void Event(std::string_view text);

    // Printable ASCII of text, at most `limit` bytes of it; other bytes become '?'.
    static std::string Printable(std::string_view text, std::size_t limit);
    static std::string Now();

  private:
    void Write(const std::string& line);

    std::FILE* stream_;
    std::mutex mutex_;
};

}  // namespace engine_server
