#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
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
// A request that finds the queue full is refused at once instead of waiting. One that has to
// wait is refused (Busy) as soon as its search could no longer end within `waitMs` of its
// arrival (the time of its level, when it has one, counted from the start): its client would
// have given up before the answer. A request whose backend fails is tried once more by the next
// free worker.
class WorkerPool {
  public:
    struct Outcome {
        enum class Status { Answered, Busy, Failed };
        Status status = Status::Failed;
        std::string move;   // Answered: the move string ("xxxx" for none)
        std::string error;  // Busy and Failed: why
    };
    // Called once with the outcome, from a worker thread, the pool's own timer thread or the
    // submitting thread (a refusal). It must not call back into the pool.
    using Done = std::function<void(Outcome)>;

    static constexpr int kDefaultWaitMs = 9000;

    WorkerPool(std::vector<std::unique_ptr<EngineBackend>> backends, int queueLimit, int capMs,
               int waitMs = kDefaultWaitMs);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // Queues the request for a worker; `done` gets the outcome.
    void Submit(const EngineRequest& request, const LevelSettings& level, Done done);
    // Submit, waiting for the outcome.
    Outcome Run(const EngineRequest& request, const LevelSettings& level);
    // Requests waiting for a worker now.
    std::size_t Waiting();
    // Refuses new requests and queued ones (Busy), ends the running searches early (they
    // answer their best move so far) and joins the workers. Safe to call twice.
    void Shutdown();

  private:
    using Clock = std::chrono::steady_clock;
    struct Job {
        EngineRequest request;
        LevelSettings level;
        Done done;
        Clock::time_point startBy;        // refused when it has not started then
        bool waits = false;               // no worker was free when it came
        bool retried = false;             // a retry is not refused for its wait
        std::size_t failedOn = SIZE_MAX;  // the worker whose backend failed it
    };
    using Queue = std::deque<std::unique_ptr<Job>>;

    void Work(std::size_t index);
    // Whether the job waited too long to start; such a job is answered Busy.
    bool Late(const Job& job, Clock::time_point now) const;
    void RefuseLate(Job& job);
    // Refuses the jobs that waited too long, until Shutdown.
    void Expire();
    // The first queued job that worker `index` may take (not one it failed), or end.
    Queue::iterator NextFor(std::size_t index);

    std::vector<std::unique_ptr<EngineBackend>> backends_;
    std::vector<std::unique_ptr<std::atomic<bool>>> stops_;
    const std::size_t queueLimit_;
    const int capMs_;
    const std::chrono::milliseconds wait_;
    const std::string late_;  // the refusal of a late job

    std::mutex mutex_;
    std::condition_variable work_;
    std::condition_variable queued_;
    Queue queue_;
    std::size_t running_ = 0;  // jobs a worker has taken and not yet finished
    bool closing_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace engine_server
