#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/server/EngineBackend.h"
#include "app/server/EngineRequest.h"
#include "app/server/ServerConfig.h"

namespace engine_server {

// A fixed set of worker threads, one backend (one engine) each, fed from a bounded queue.
// A request that finds the queue full is refused at once instead of waiting; a request whose
// backend fails is tried once more by the next free worker.
class WorkerPool {
  public:
    struct Outcome {
        enum class Status { Answered, Busy, Failed };
        Status status = Status::Failed;
        std::string move;   // Answered: the move string ("xxxx" for none)
        std::string error;  // Busy and Failed: why
    };

    WorkerPool(std::vector<std::unique_ptr<EngineBackend>> backends, int queueLimit, int capMs);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Runs the request on a worker and waits for its answer (called by many threads at once).
    Outcome Run(const EngineRequest& request, const LevelSettings& level);
    // Requests waiting for a worker now.
    std::size_t Waiting();
    // Refuses new requests and queued ones (Busy), ends the running searches early (they
    // answer their best move so far) and joins the workers. Safe to call twice.
    void Shutdown();

  private:
    struct Job {
        EngineRequest request;
        LevelSettings level;
        bool retried = false;
        std::size_t failedOn = SIZE_MAX;  // the worker whose backend failed it
        bool done = false;
        Outcome outcome;
    };

    void Work(std::size_t index);
    // The first queued job that worker `index` may take (not one it failed), or end.
    std::deque<Job*>::iterator NextFor(std::size_t index);
    void Finish(Job& job, Outcome outcome);

    std::vector<std::unique_ptr<EngineBackend>> backends_;
    std::vector<std::unique_ptr<std::atomic<bool>>> stops_;
    const std::size_t queueLimit_;
    const int capMs_;

    std::mutex mutex_;
    std::condition_variable work_;
    std::condition_variable finished_;
    std::deque<Job*> queue_;
    std::size_t running_ = 0;  // jobs a worker has taken and not yet finished
    bool closing_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace engine_server
