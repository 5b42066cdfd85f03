/*
 * Collects calls under a mutex and runs them in batches outside it, so a running call can Post
 * without deadlock.
 */
#include "host/scene/MainThreadQueue.h"

#include <utility>

namespace host {

void MainThreadQueue::Post(std::function<void()> call) {
    const std::lock_guard lock(mutex_);
    pending_.push_back(std::move(call));
}

std::size_t MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        const std::lock_guard lock(mutex_);
        batch.swap(pending_);
    }
    for (auto& call : batch) {
        // An empty function is skipped but still counts in the result.
        if (call) call();
    }
    return batch.size();
}

void MainThreadQueue::Clear() {
    const std::lock_guard lock(mutex_);
    pending_.clear();
}

std::size_t MainThreadQueue::PendingCount() const {
    const std::lock_guard lock(mutex_);
    return pending_.size();
}

}  // namespace host
