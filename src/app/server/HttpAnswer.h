#pragma once

#include <string>

namespace engine_server {

// The answer to one request: always text/plain.
struct HttpAnswer {
    int status = 200;
    std::string body;
    bool retryLater = false;  // 503: "Retry-After: 1"
};

}  // namespace engine_server
