/*
 * Hands jobs from one shared queue to a thread per backend and reports the outcomes through
 * callbacks. Submit admits or refuses a job, Work takes and runs it and may queue it again, Expire
 * removes jobs whose latest start has passed, and Shutdown empties the queue and joins the
 * threads. Whoever takes a job from the queue must call its done or put it back, which keeps the
 * callback to one call. Callbacks and searches run without mutex_, so a slow one does not hold up
 * the rest of the pool.
 */
#include "app/server/WorkerPool.h"

#include <algorithm>
#include <exception>
#include <future>
#include <utility>

namespace engine_server {

using Status = WorkerPool::Outcome::Status;

namespace {

constexpr const char* kShuttingDown = "the server is shutting down";

}  // namespace

WorkerPool::WorkerPool(std::vector<std::unique_ptr<EngineBackend>> backends, int queueLimit,
                       int capMs, int waitMs)
    : backends_(std::move(backends)),
      queueLimit_(static_cast<std::size_t>(queueLimit)),
      capMs_(capMs),
      wait_(waitMs),
      late_("no engine is free soon enough to answer within " + std::to_string(waitMs) + " ms") {
    // Filled before the first thread starts, since Work looks up its flag in stops_ without the
    // lock.
    for (std::size_t i = 0; i < backends_.size(); ++i)
        stops_.push_back(std::make_unique<std::atomic<bool>>(false));
    for (std::size_t i = 0; i < backends_.size(); ++i)
        threads_.emplace_back([this, i] { Work(i); });
    threads_.emplace_back([this] { Expire(); });
}

WorkerPool::~WorkerPool() {
    Shutdown();
}

void WorkerPool::Submit(const EngineRequest& request, const LevelSettings& level, Done done) {
    auto job = std::make_unique<Job>();
    job->request = request;
    job->level = level;
    job->done = std::move(done);
    const auto now = Clock::now();
    // The search may take its level's time (capped); it must start early enough to end in time.
    const int searchMs = level.timeMs > 0 ? std::min(level.timeMs, capMs_) : 0;
    // With a wait of 9000 ms, a cap of 5000 and a level of 8000, the search counts as 5000 and
    // must start within 4000 ms. A level without a time counts as 0 and may start up to the full
    // 9000.
    job->startBy =
        now + std::max(std::chrono::milliseconds(0), wait_ - std::chrono::milliseconds(searchMs));
    std::unique_lock lock(mutex_);
    job->waits = queue_.size() + running_ >= backends_.size();
    // Every worker busy and queueLimit_ requests waiting: no more. A job an idle worker has not
    // yet taken counts as that worker's, not as waiting.
    const char* refusal = nullptr;
    // With 2 backends and a limit of 3, a job is admitted while fewer than 5 are queued or
    // running; a limit of 0 admits one only while a worker is free for it.
    if (closing_) {
        refusal = kShuttingDown;
    } else if (queue_.size() + running_ >= backends_.size() + queueLimit_) {
        refusal = "every engine is busy";
    }
    if (refusal == nullptr && Late(*job, now)) refusal = late_.c_str();
    if (refusal != nullptr) {
        lock.unlock();
        job->done({Status::Busy, {}, refusal});
        return;
    }
    queue_.push_back(std::move(job));
    work_.notify_one();
    queued_.notify_one();
}

WorkerPool::Outcome WorkerPool::Run(const EngineRequest& request, const LevelSettings& level) {
    // Shared, because std::function needs a callable that can be copied and a promise cannot be.
    auto promise = std::make_shared<std::promise<Outcome>>();
    std::future<Outcome> outcome = promise->get_future();
    Submit(request, level, [promise](Outcome done) { promise->set_value(std::move(done)); });
    return outcome.get();
}

WorkerPool::Queue::iterator WorkerPool::NextFor(std::size_t index) {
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
        // A job that this worker failed does not count, or it would take back its own retry.
        // Shutdown empties the queue, so closing_ leads to the return below.
        work_.wait(lock, [this, index] { return closing_ || NextFor(index) != queue_.end(); });
        const auto next = NextFor(index);
        if (next == queue_.end()) return;
        std::unique_ptr<Job> job = std::move(*next);
        queue_.erase(next);
        // Checked here too, because this worker may get the lock before Expire has removed the
        // job.
        if (Late(*job, Clock::now())) {
            lock.unlock();
            RefuseLate(*job);
            lock.lock();
            continue;
        }
        ++running_;
        lock.unlock();
        Outcome outcome;
        bool retry = false;
        try {
            outcome = {
                Status::Answered, backend.BestMove(job->request, job->level, capMs_, stop), {}};
        } catch (const BackendFailure& failure) {
            outcome = {Status::Failed, {}, failure.what()};
            // Another worker's engine may still answer it.
            retry = !job->retried && backends_.size() > 1;
        } catch (const std::exception& error) {
            outcome = {Status::Failed, {}, error.what()};
        }
        lock.lock();
        --running_;
        // The retry goes to the front, ahead of newer jobs. All workers are woken, since a single
        // wake-up could reach one that may not take the job. During shutdown the failure is
        // reported instead, as no worker might be left to run it.
        if (retry && !closing_) {
            job->retried = true;
            job->failedOn = index;
            queue_.push_front(std::move(job));
            work_.notify_all();
        } else {
            lock.unlock();
            job->done(std::move(outcome));
            lock.lock();
        }
    }
}

bool WorkerPool::Late(const Job& job, Clock::time_point now) const {
    return job.waits && !job.retried && now >= job.startBy;
}

void WorkerPool::RefuseLate(Job& job) {
    job.done({Status::Busy, {}, late_});
}

void WorkerPool::Expire() {
    std::unique_lock lock(mutex_);
    while (!closing_) {
        std::vector<std::unique_ptr<Job>> late;
        auto next = Clock::time_point::max();
        const auto now = Clock::now();
        for (auto job = queue_.begin(); job != queue_.end();) {
            if (Late(**job, now)) {
                late.push_back(std::move(*job));
                job = queue_.erase(job);
            } else {
                // Collects the earliest start limit still ahead, which sets the sleep below. Jobs
                // that can never be late are left out, or a passed limit would keep this loop
                // spinning.
                if ((*job)->waits && !(*job)->retried) next = std::min(next, (*job)->startBy);
                ++job;
            }
        }
        if (!late.empty()) {
            lock.unlock();
            for (auto& job : late)
                RefuseLate(*job);
            lock.lock();
            continue;
        }
        if (next == Clock::time_point::max()) {
            queued_.wait(lock);
        } else {
            queued_.wait_until(lock, next);
        }
    }
}

std::size_t WorkerPool::Waiting() {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

void WorkerPool::Shutdown() {
    Queue refused;
    {
        std::lock_guard lock(mutex_);
        // A later call, such as the destructor's after an explicit Shutdown, finds the threads
        // joined and has nothing to do.
        if (closing_ && threads_.empty()) return;
        closing_ = true;
        // Swapped out under the lock, so that no worker can take a job that is refused below.
        refused.swap(queue_);
        for (auto& stop : stops_)
            stop->store(true);
    }
    for (auto& job : refused)
        job->done({Status::Busy, {}, kShuttingDown});
    work_.notify_all();
    queued_.notify_all();
    for (std::thread& thread : threads_)
        thread.join();
    threads_.clear();
}

}  // namespace engine_server
