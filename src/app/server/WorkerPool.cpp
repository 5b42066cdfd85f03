/*
 * Hands requests from many calling threads to a fixed set of workers. Run queues a pointer to a
 * Job on its own stack and sleeps until Finish marks it done, while Work takes jobs and searches
 * with the mutex released. The queue, running_, closing_ and the done flags are guarded by mutex_;
 * work_ wakes workers and finished_ wakes callers. Shutdown empties the queue, raises the stop
 * flags and joins the threads.
 */
#include "app/server/WorkerPool.h"

#include <exception>
#include <utility>

namespace engine_server {

using Status = WorkerPool::Outcome::Status;

WorkerPool::WorkerPool(std::vector<std::unique_ptr<EngineBackend>> backends, int queueLimit,
                       int capMs)
    : backends_(std::move(backends)),
      queueLimit_(static_cast<std::size_t>(queueLimit)),
      capMs_(capMs) {
    // The stop flags must all exist before the first thread starts, because Work looks up its own
    // at once.
    for (std::size_t i = 0; i < backends_.size(); ++i)
        stops_.push_back(std::make_unique<std::atomic<bool>>(false));
    for (std::size_t i = 0; i < backends_.size(); ++i)
        threads_.emplace_back([this, i] { Work(i); });
}

WorkerPool::~WorkerPool() {
    Shutdown();
}

WorkerPool::Outcome WorkerPool::Run(const EngineRequest& request, const LevelSettings& level) {
    Job job;
    job.request = request;
    job.level = level;
    std::unique_lock lock(mutex_);
    if (closing_) return {Status::Busy, {}, "the server is shutting down"};
    // Every worker busy and queueLimit_ requests waiting: no more. A job an idle worker has not
    // yet taken counts as that worker's, not as waiting.
    if (queue_.size() + running_ >= backends_.size() + queueLimit_)
        return {Status::Busy, {}, "every engine is busy"};
    // The pointer stays valid because Run does not return before done is set. With 2 workers and a
    // queue limit of 16, up to 18 jobs are held and the next is refused.
    queue_.push_back(&job);
    work_.notify_one();
    finished_.wait(lock, [&job] { return job.done; });
    return std::move(job.outcome);
}

// Called with mutex_ held. Once it is released the caller may return and destroy the job, so the
// job must not be touched afterwards. All callers share finished_, so each one is woken to check
// its own flag.
void WorkerPool::Finish(Job& job, Outcome outcome) {
    job.outcome = std::move(outcome);
    job.done = true;
    finished_.notify_all();
}

// With A, which failed on worker 1, ahead of B, worker 1 gets B and leaves A to another worker.
std::deque<WorkerPool::Job*>::iterator WorkerPool::NextFor(std::size_t index) {
    auto job = queue_.begin();
    while (job != queue_.end() && (*job)->failedOn == index)
        ++job;
    return job;
}

void WorkerPool::Work(std::size_t index) {
    EngineBackend& backend = *backends_[index];
    std::atomic<bool>& stop = *stops_[index];
    std::unique_lock lock(mutex_);
    while (true) {
        work_.wait(lock, [this, index] { return closing_ || NextFor(index) != queue_.end(); });
        const auto next = NextFor(index);
        // Nothing to take after the wait means that the pool is closing, so the thread ends.
        if (next == queue_.end()) return;
        Job& job = **next;
        queue_.erase(next);
        ++running_;
        lock.unlock();
        Outcome outcome;
        bool retry = false;
        try {
            outcome = {
                Status::Answered, backend.BestMove(job.request, job.level, capMs_, stop), {}};
        } catch (const BackendFailure& failure) {
            outcome = {Status::Failed, {}, failure.what()};
            // Another worker's engine may still answer it.
            retry = !job.retried && backends_.size() > 1;
        } catch (const std::exception& error) {
            outcome = {Status::Failed, {}, error.what()};
        }
        lock.lock();
        --running_;
        // The retry goes to the front, ahead of newer requests, and skips the queue limit. Every
        // worker is notified, since a single wake-up could reach the one that has to pass over
        // this job.
        if (retry && !closing_) {
            job.retried = true;
            job.failedOn = index;
            queue_.push_front(&job);
            work_.notify_all();
        } else {
            Finish(job, std::move(outcome));
        }
    }
}

std::size_t WorkerPool::Waiting() {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

void WorkerPool::Shutdown() {
    {
        std::lock_guard lock(mutex_);
        // Lets the destructor follow an explicit Shutdown without joining twice.
        if (closing_ && threads_.empty()) return;
        closing_ = true;
        for (Job* job : queue_)
            Finish(*job, {Status::Busy, {}, "the server is shutting down"});
        queue_.clear();
        for (auto& stop : stops_)
            stop->store(true);
    }
    work_.notify_all();
    for (std::thread& thread : threads_)
        thread.join();
    threads_.clear();
}

}  // namespace engine_server
