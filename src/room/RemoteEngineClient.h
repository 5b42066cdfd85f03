#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

#include "host/net/Http.h"
#include "host/net/HttpOptions.h"
#include "host/net/HttpResponse.h"

namespace room {

// The bot's remote engine service: one POST of the position to <base address>/engine at a
// time, answered by one move string. The reply is outside input: anything that is not a move
// string in square names is logged and counts as no move (the room then checks the move's
// legality before it plays it). Requests are bounded in time, so a server that never answers
// cannot hold the bot's turn.
class RemoteEngineClient {
  public:
    static constexpr std::chrono::milliseconds kConnectTimeout{3000};
    static constexpr std::chrono::milliseconds kTotalTimeout{10000};
    // Replies are one move string; anything longer than this is refused unread.
    static constexpr std::size_t kMaxReplyBytes = 4096;

    // `caFile`: a PEM file of certificates to trust besides the system's (tests); empty for
    // the system store only.
    explicit RemoteEngineClient(std::string caFile = {});
    // A client with its own request settings (tests shorten the time limits).
    explicit RemoteEngineClient(host::HttpOptions options);
    ~RemoteEngineClient();
    RemoteEngineClient(const RemoteEngineClient&) = delete;
    RemoteEngineClient& operator=(const RemoteEngineClient&) = delete;

    // Cancels a request still running, logs "Send HTTP REQUEST to " + the full address, and
    // posts the form "FEN" = fen and, only when banMove is not empty, "Ban" = "move:" + banMove
    // to baseUrl + "/engine".
    void Send(const std::string& baseUrl, const std::string& fen, const std::string& banMove);
    // Runs the completion of a finished request (call once per frame while waiting); answers
    // IsDone().
    bool Poll();
    // True once the request sent last has ended (answered, failed or cancelled); true also
    // before any request.
    bool IsDone() const;
    // After IsDone(): the move string the service answered, or empty when it answered none
    // ("xxxx", an empty body, a failure, a reply that is not a move string).
    const std::string& Move() const { return move_; }
    // Drops the running request; its answer is never read.
    void Cancel();

    // The settings the default client uses: the limits above and the given CA file.
    static host::HttpOptions DefaultOptions(std::string caFile);

  private:
    void OnReply(const host::HttpResponse& response);

    std::unique_ptr<host::Http> http_;
    host::Http::RequestId request_ = 0;
    bool done_ = true;
    std::string move_;
};

}  // namespace room
