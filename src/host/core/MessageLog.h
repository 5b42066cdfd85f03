#pragma once

#include <functional>
#include <string>

namespace host {

// Where the platform layer reports problems it recovered from (a corrupt store, a bad key file).
using MessageLog = std::function<void(const std::string& message)>;

// A log that writes each message as one line on standard error.
MessageLog StderrLog();

}  // namespace host
