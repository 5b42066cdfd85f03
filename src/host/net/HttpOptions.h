#pragma once

#include <chrono>
#include <cstddef>
#include <string>

namespace host {

// Settings shared by every request of an Http client. Certificate and host-name checks are
// always on and cannot be turned off here.
struct HttpOptions {
    // A PEM file of certificates to trust besides the system's (tests use their own
    // certificate); empty trusts the system store only.
    std::string caFile;
    // Limit for making the connection, TLS handshake included.
    std::chrono::milliseconds connectTimeout{10'000};
    // Limit for the whole request, from start to the last byte of the reply.
    std::chrono::milliseconds totalTimeout{60'000};
    // Replies with a longer body fail with an error instead of being delivered.
    std::size_t maxReplyBytes = 8u * 1024u * 1024u;
    std::string userAgent = "xiangqi";
};

}  // namespace host
