#pragma once

#include <functional>
#include <thread>

#include "host/scene/StopSource.h"
#include "host/scene/StopToken.h"

namespace host {

// A thread running a function that takes the token of the thread's own stop source. Being
// destroyed or assigned over, it asks that function to stop and waits for the thread, so a
// thread never outlives its owner.
class StoppableThread {
  public:
    StoppableThread() = default;
    explicit StoppableThread(std::function<void(StopToken)> body);
    ~StoppableThread() { StopAndJoin(); }
    StoppableThread(StoppableThread&& other) noexcept = default;
    StoppableThread& operator=(StoppableThread&& other) noexcept;
    StoppableThread(const StoppableThread&) = delete;
    StoppableThread& operator=(const StoppableThread&) = delete;

    // Shares the flag the function's token reads.
    StopSource GetStopSource() const { return stop_; }
    void RequestStop() { stop_.RequestStop(); }
    bool Joinable() const { return thread_.joinable(); }
    void Join() { thread_.join(); }

  private:
    void StopAndJoin();

    StopSource stop_;
    std::thread thread_;
};

}  // namespace host
