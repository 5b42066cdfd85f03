#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace host {

// Calls handed to the main thread from any thread. The frame loop drains it once per frame;
// calls posted while it drains wait for the next frame. Calls still queued when the queue is
// destroyed are dropped without running.
class MainThreadQueue {
  public:
    // Any thread.
    void Post(std::function<void()> call);

    // Main thread: runs, in posting order, every call posted before this one; gives their count.
    // A call that throws ends the drain; the calls after it in the batch are dropped.
    std::size_t Drain();
    void Clear();
    std::size_t PendingCount() const;

  private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace host
