#pragma once

#include <string>
#include <vector>

#include "host/core/MessageLog.h"

// Collects the messages the platform layer reports, so tests can check them.
class RecordingLog {
  public:
    host::MessageLog Sink() {
        return [this](const std::string& message) { messages_.push_back(message); };
    }
    const std::vector<std::string>& Messages() const { return messages_; }
    void Clear() { messages_.clear(); }

  private:
    std::vector<std::string> messages_;
};
