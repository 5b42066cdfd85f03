#pragma once

#include <httplib.h>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace engine_server {

// The connection threads of the HTTPS server. Unlike the library's own pool its list of
// accepted connections is bounded: when it is full the accepting thread waits, and further
// clients wait in the system's listen backlog, so no load can grow the server's memory.
class BoundedTaskQueue : public httplib::TaskQueue {
  public:
    BoundedTaskQueue(int threads, int pending);
    ~BoundedTaskQueue() override;

    void enqueue(std::function<void()> task) override;
    void shutdown() override;

  private:
    void Run();

    const std::size_t pendingLimit_;
    std::mutex mutex_;
    std::condition_variable ready_;
    std::condition_variable room_;
    std::deque<std::function<void()>> tasks_;
    bool closing_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace engine_server
