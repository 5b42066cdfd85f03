#pragma once

#include <chrono>
#include <cstddef>

namespace engine_server {

// What one connection may cost the server. A client that breaks a limit gets its error answer
// (431 for the header, 400 for the body) or, for a time limit, the connection closed.
struct HttpLimits {
    // The TLS handshake, and each request's header from the moment the server waits for it
    // (after the connection opens or the previous answer is sent): a deadline, not a pause
    // between bytes, so a client sending a byte a second is closed as soon as a fast one.
    std::chrono::milliseconds headerTimeout{5000};
    // The body, from the end of the header.
    std::chrono::milliseconds bodyTimeout{5000};
    // Sending one answer.
    std::chrono::milliseconds writeTimeout{5000};
    // The TLS close at the end of a connection.
    std::chrono::milliseconds closeTimeout{1000};
    std::size_t headerBytes = 8192;  // the request line and every header line together
    std::size_t headerFields = 64;
    std::size_t bodyBytes = 4096;
    int requestsPerConnection = 8;
};

}  // namespace engine_server
