#pragma once

#include <stdexcept>
#include <string>

namespace engine_cli {

// A command, argument or option value that is malformed or out of range; the message says
// which one and why.
class UsageError : public std::runtime_error {
  public:
    explicit UsageError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine_cli
