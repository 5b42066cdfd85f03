#pragma once

#include <mutex>
#include <ostream>
#include <string_view>

namespace engine_cli {

// A line-oriented output shared by the protocol reader and the search thread: each line is
// written whole and flushed, one writer at a time.
class SyncedOutput {
  public:
    explicit SyncedOutput(std::ostream& out) : out_(out) {}

    void line(std::string_view text);

  private:
    std::ostream& out_;
    std::mutex mutex_;
};

}  // namespace engine_cli
