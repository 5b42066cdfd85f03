#pragma once

#include <stdexcept>
#include <string>

namespace engine_server {

// A request the server refuses with 400; the message is one line saying what was wrong.
class RequestError : public std::runtime_error {
  public:
    explicit RequestError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine_server
