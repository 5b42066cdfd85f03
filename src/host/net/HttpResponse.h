#pragma once

#include <string>

namespace host {

// The outcome of one request, handed to its callback. A request failed when error is not
// empty: a network or TLS failure, a timeout, an over-large reply, or an HTTP status of 400 or
// more (then status and body still hold what the server sent).
struct HttpResponse {
    // The HTTP status code; 0 when no reply was received.
    long status = 0;
    std::string body;
    std::string error;

    bool IsOk() const { return error.empty(); }
};

}  // namespace host
