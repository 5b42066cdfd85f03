/*
 * Runs queued connection tasks on a fixed set of threads. Run takes tasks in arrival order and
 * runs them outside mutex_, while ready_ wakes the threads for work and room_ wakes enqueue when a
 * place is free. shutdown ends both waits and joins the threads.
 */
#include "app/server/BoundedTaskQueue.h"

#include <utility>

namespace engine_server {

BoundedTaskQueue::BoundedTaskQueue(int threads, int pending)
    : pendingLimit_(static_cast<std::size_t>(pending)) {
    for (int i = 0; i < threads; ++i)
        threads_.emplace_back([this] { Run(); });
}

BoundedTaskQueue::~BoundedTaskQueue() {
    shutdown();
}

void BoundedTaskQueue::enqueue(std::function<void()> task) {
    std::unique_lock lock(mutex_);
    room_.wait(lock, [this] { return closing_ || tasks_.size() < pendingLimit_; });
    // After shutdown the task still runs here, so the connection it owns is closed.
    if (closing_) {
        lock.unlock();
        task();
        return;
    }
    tasks_.push_back(std::move(task));
    ready_.notify_one();
}

void BoundedTaskQueue::shutdown() {
    {
        std::lock_guard lock(mutex_);
        if (closing_ && threads_.empty()) return;
        closing_ = true;
    }
    ready_.notify_all();
    room_.notify_all();
    for (std::thread& thread : threads_)
        thread.join();
    threads_.clear();
}

void BoundedTaskQueue::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        ready_.wait(lock, [this] { return closing_ || !tasks_.empty(); });
        // closing_ alone does not end a thread: the list must be empty too, so tasks accepted
        // before shutdown are still run.
        if (tasks_.empty()) return;
        std::function<void()> task = std::move(tasks_.front());
        tasks_.pop_front();
        room_.notify_one();
        lock.unlock();
        task();
        lock.lock();
    }
}

}  // namespace engine_server
