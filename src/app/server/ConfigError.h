#pragma once

#include <stdexcept>
#include <string>

namespace engine_server {

// A command line or configuration file the server cannot run with; the message names the
// option or member and why.
class ConfigError : public std::runtime_error {
  public:
    explicit ConfigError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine_server
