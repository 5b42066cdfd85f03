#pragma once

#include <stdexcept>

namespace Config {

// Configuration data that cannot be used; the message names the file or member that is wrong.
class ConfigError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace Config
