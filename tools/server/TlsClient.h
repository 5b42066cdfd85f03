#pragma once

#include <openssl/ssl.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace server_tools {

// One HTTP/1.1 answer as a client reads it.
struct HttpReply {
    int status = 0;
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;
    bool closes = false;  // "Connection: close"
};

// A blocking TLS connection to the engine server for the attack tools: every wait is bounded,
// and the bytes sent are exactly those given, so a tool can send what no HTTP library would.
class TlsClient {
  public:
    using Millis = std::chrono::milliseconds;

    // A client context that trusts the PEM certificate `caFile`. Throws std::runtime_error.
    static SSL_CTX* MakeContext(const std::string& caFile);

    // Connects and completes the handshake within `timeout`, checking the certificate against
    // `host`. Throws std::runtime_error saying which step failed.
    TlsClient(SSL_CTX* context, const std::string& host, int port, Millis timeout);
    ~TlsClient();
    TlsClient(const TlsClient&) = delete;
    TlsClient& operator=(const TlsClient&) = delete;

    // False when the connection is gone.
    bool Write(std::string_view bytes);
    // The next answer, or nothing when the connection closes or `timeout` passes first.
    std::optional<HttpReply> Read(Millis timeout);
    // Whether the server has closed the connection, looking without waiting. Bytes it sent
    // first are kept for Read.
    bool Closed();
    // Whether the last Read ended because the connection closed (as against a time-out).
    bool SawEnd() const { return ended_; }

  private:
    // Appends what arrives within `timeout` to buffer_; false on end or time-out.
    bool Fill(Millis timeout);
    std::optional<HttpReply> Parse();

    int socket_ = -1;
    SSL* ssl_ = nullptr;
    std::string buffer_;
    bool ended_ = false;
};

}  // namespace server_tools
