#pragma once

#include <string>

namespace engine_server {

// One request as the connection read it: framing checked, body complete.
struct HttpRequest {
    std::string method;
    std::string target;
    std::string contentType;
    std::string body;
    std::string peer;  // the client's address
};

}  // namespace engine_server
