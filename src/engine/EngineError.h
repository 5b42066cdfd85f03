#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Errors the engine raises for bad outside input; the message names what was wrong.
class EngineError : public std::runtime_error {
  public:
    explicit EngineError(const std::string& message) : std::runtime_error(message) {}
};

// A FEN text the position reader rejects.
class FenError : public EngineError {
  public:
    explicit FenError(const std::string& message) : EngineError("bad FEN: " + message) {}
};

}  // namespace engine
