#pragma once

#include <atomic>
#include <memory>
#include <utility>

namespace host {

// Reads the stop flag of a StopSource: work on another thread polls it to end early. Copies
// read the same flag; a default token reads a flag that is never raised.
class StopToken {
  public:
    StopToken() = default;

    bool StopRequested() const { return Flag().load(); }

    // The flag itself, for code that polls an atomic of its own (the engine's search).
    const std::atomic<bool>& Flag() const {
        static const std::atomic<bool> never{false};
        return flag_ ? *flag_ : never;
    }

  private:
    friend class StopSource;
    explicit StopToken(std::shared_ptr<const std::atomic<bool>> flag) : flag_(std::move(flag)) {}

    std::shared_ptr<const std::atomic<bool>> flag_;
};

}  // namespace host
