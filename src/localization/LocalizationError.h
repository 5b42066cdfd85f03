#pragma once

#include <stdexcept>
#include <string>

namespace Quorin::MiniLocalization {

// A language file or stored online override that could not be read; what() names the
// language and the parser's reason.
class LocalizationError : public std::runtime_error {
  public:
    explicit LocalizationError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Quorin::MiniLocalization
