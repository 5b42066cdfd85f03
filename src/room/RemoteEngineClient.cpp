#include "room/RemoteEngineClient.h"

#include <cstdio>
#include <string_view>
#include <utility>

#include "base/xDebug.h"
#include "board/SquareName.h"
#include "host/net/FormEncoding.h"

namespace room {

namespace {

using Quorin::xDebug;

// How much of a bad reply the log quotes.
constexpr std::size_t kQuotedBytes = 40;

std::string_view TrimAsciiSpace(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n\f\v";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(kSpace);
    return text.substr(first, last - first + 1);
}

// The start of the text in quotes, printable ASCII kept and every other byte as \xNN, so a
// reply of any bytes makes one readable log line.
std::string Quote(std::string_view text) {
    std::string quoted = "\"";
    for (const char c : text.substr(0, kQuotedBytes)) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (byte >= 0x20 && byte < 0x7f) {
            quoted += c;
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            quoted += escaped;
        }
    }
    quoted += '"';
    if (text.size() > kQuotedBytes) quoted += "...";
    return quoted;
}

}  // namespace

RemoteEngineClient::RemoteEngineClient(std::string caFile)
    : RemoteEngineClient(DefaultOptions(std::move(caFile))) {}

RemoteEngineClient::RemoteEngineClient(host::HttpOptions options)
    : http_(std::make_unique<host::Http>(std::move(options))) {}

// Destroying the Http client stops its worker and drops a request in flight unanswered.
RemoteEngineClient::~RemoteEngineClient() = default;

host::HttpOptions RemoteEngineClient::DefaultOptions(std::string caFile) {
    host::HttpOptions options;
    options.caFile = std::move(caFile);
    options.connectTimeout = kConnectTimeout;
    options.totalTimeout = kTotalTimeout;
    options.maxReplyBytes = kMaxReplyBytes;
    return options;
}

void RemoteEngineClient::Send(const std::string& baseUrl, const std::string& fen,
                              const std::string& banMove) {
    Cancel();
    const std::string url = baseUrl + "/engine";
    xDebug::Log("Send HTTP REQUEST to " + url);
    host::FormEncoding::Fields fields{{"FEN", fen}};
    if (!banMove.empty()) fields.emplace_back("Ban", "move:" + banMove);
    done_ = false;
    // The callback runs only inside http_->Poll(), and never for a cancelled request, so it
    // always answers the request sent last.
    request_ = http_->PostForm(url, fields,
                               [this](const host::HttpResponse& response) { OnReply(response); });
}

bool RemoteEngineClient::Poll() {
    if (!done_) http_->Poll();
    return done_;
}

bool RemoteEngineClient::IsDone() const {
    return done_;
}

void RemoteEngineClient::Cancel() {
    if (!done_) http_->Cancel(request_);
    request_ = 0;
    done_ = true;
    move_.clear();
}

void RemoteEngineClient::OnReply(const host::HttpResponse& response) {
    request_ = 0;
    done_ = true;
    move_.clear();
    if (!response.IsOk()) {
        xDebug::LogError("Remote engine request failed: " + response.error);
        return;
    }
    const std::string_view reply = TrimAsciiSpace(response.body);
    if (reply.empty() || reply == board::SquareName::NoMove) {
        xDebug::Log("Remote engine answered no move");
        return;
    }
    if (reply.size() != 4) {
        xDebug::LogError("Remote engine reply is not a move: " + std::to_string(reply.size()) +
                         " bytes instead of 4: " + Quote(reply));
        return;
    }
    if (!board::SquareName::ParseMove(reply)) {
        xDebug::LogError("Remote engine reply is not a move in square names: " + Quote(reply));
        return;
    }
    move_ = reply;
}

}  // namespace room
