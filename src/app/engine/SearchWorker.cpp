#include "app/engine/SearchWorker.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "app/engine/MoveText.h"
#include "engine/MoveChooser.h"

namespace engine_cli {

using Engine = ChineseChessAIAPI::Engine;

SearchWorker::SearchWorker(LineSink infoSink)
    : engine_(std::make_unique<Engine>()), infoSink_(std::move(infoSink)) {
    // Each finished iteration goes to the job, or out as its info line; the engine's own
    // bestmove line and hash messages are not wanted here. The search thread alone reads job_
    // while a search runs.
    engine_->SetReportSink([this](const engine::SearchReport& iteration) {
        if (job_.onReport) {
            job_.onReport(iteration);
        } else {
            infoSink_(iteration.InfoLine());
        }
    });
    engine_->SetStopSignal(&stopSignal_);
}

SearchWorker::~SearchWorker() {
    stop();
    waitIdle();
    {
        const std::lock_guard lock(mutex_);
        quit_ = true;
    }
    wake_.notify_all();
    if (searchThread_.joinable()) searchThread_.join();
    if (clockThread_.joinable()) clockThread_.join();
}

bool SearchWorker::pondering() const {
    const std::lock_guard lock(mutex_);
    return running_ && held_ && job_.hold == Hold::UntilPonderHit;
}

bool SearchWorker::stopping() const {
    const std::lock_guard lock(mutex_);
    return running_ && stopSignal_ && !held_;
}

void SearchWorker::start(Job job) {
    // Waiting for a search that runs on, or holds its answer, would wait without end.
    if (busy() && !stopping()) throw std::logic_error("a search is already running");
    waitIdle();
    // Without a time budget no deadline can ever be set (not even at ponderhit), so the clock
    // thread waits to be started by the first search that has one.
    startThreads(job.budgetMs > 0);
    const int entries = job.hashEntries > 0 ? job.hashEntries : Engine::HashEntriesFor(job.hashMb);
    if (entries != engine_->GetHashEntries()) engine_->SetHashEntries(entries);
    engine_->SetNodeLimit(job.maxNodes);
    job.position.applyTo(*engine_);
    for (const std::string& move : job.excluded)
        MoveText::legalMove(*engine_, move);
    job_ = std::move(job);
    {
        const std::lock_guard lock(mutex_);
        stopSignal_ = false;
        ++searchCount_;
        held_ = job_.hold != Hold::None;
        searchDone_ = false;
        deadline_.reset();
        if (job_.hold != Hold::UntilPonderHit && job_.budgetMs > 0)
            deadline_ = Clock::now() + std::chrono::milliseconds(job_.budgetMs);
        running_ = true;
        active_ = true;
        jobPending_ = true;
    }
    wake_.notify_all();
}

// Starts the threads not yet running; throws, with no search started, when one cannot be made.
void SearchWorker::startThreads(bool withClock) {
    if (!searchThread_.joinable()) searchThread_ = std::thread(&SearchWorker::serveSearches, this);
    if (withClock && !clockThread_.joinable())
        clockThread_ = std::thread(&SearchWorker::watchClock, this);
}

void SearchWorker::stop() {
    {
        const std::lock_guard lock(mutex_);
        held_ = false;
    }
    stopSignal_ = true;
    wake_.notify_all();
}

void SearchWorker::ponderHit() {
    {
        const std::lock_guard lock(mutex_);
        if (job_.hold != Hold::UntilPonderHit || !held_) return;
        held_ = false;
        if (!searchDone_ && job_.budgetMs > 0)
            deadline_ = Clock::now() + std::chrono::milliseconds(job_.budgetMs);
    }
    wake_.notify_all();
}

void SearchWorker::finish() {
    bool wasHeld = false;
    {
        const std::lock_guard lock(mutex_);
        wasHeld = held_;
    }
    if (wasHeld) stop();
    waitIdle();
}

void SearchWorker::reset() {
    stop();
    waitIdle();
    engine_->Reset();
    job_ = Job{};
    stopSignal_ = false;
}

// The search thread: takes each job start() hands it, runs it, and reports itself idle once
// the answer has been handed over, until the destructor tells it to end.
void SearchWorker::serveSearches() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return quit_ || jobPending_; });
        if (!jobPending_) return;
        jobPending_ = false;
        lock.unlock();
        runSearch();
        lock.lock();
        active_ = false;
        wake_.notify_all();
    }
}

void SearchWorker::runSearch() {
    std::string answer = "xxxx";
    try {
        // The deadline is the clock thread's: it raises the stop signal.
        const engine::MoveChooser::Limits limits{job_.depth, 0, job_.selective, job_.weakness,
                                                 job_.noiseSeed};
        answer = answerFor(engine::MoveChooser::Choose(*engine_, limits, job_.excluded));
    } catch (const std::exception& error) {
        infoSink_(std::string("info string error: the search failed: ") + error.what());
    }
    {
        std::unique_lock lock(mutex_);
        searchDone_ = true;
        wake_.notify_all();
        wake_.wait(lock, [this] { return !held_; });
    }
    // Not busy before the answer is out: a go that follows the answer at once is accepted
    // and waits in start() until this thread has handed the answer over.
    running_ = false;
    job_.onBestMove(answer);
}

// A search stopped inside its first iteration has no move yet; it still answers the legal
// move that move ordering ranks first, so "no move" always means there is none.
std::string SearchWorker::answerFor(int move) {
    if (move != 0 || !engine_->getTimeControl().stopped) return Engine::moveToString(move);
    const auto legal = engine_->generateLegalMoves();
    const auto best = std::max_element(
        legal.begin(), legal.end(), [](const auto& a, const auto& b) { return a.score < b.score; });
    return Engine::moveToString(best == legal.end() ? 0 : best->move);
}

// The clock thread: for each search with a deadline, waits until the deadline passes (or the
// search ends, or its deadline changes) and then raises the stop signal.
void SearchWorker::watchClock() {
    std::unique_lock lock(mutex_);
    while (!quit_) {
        if (searchDone_ || !deadline_) {
            wake_.wait(lock);
            continue;
        }
        const Clock::time_point due = *deadline_;
        const uint64_t search = searchCount_;
        const bool changed = wake_.wait_until(lock, due, [&] {
            return quit_ || searchDone_ || searchCount_ != search || deadline_ != due;
        });
        if (!changed) {
            stopSignal_ = true;
            deadline_.reset();
        }
    }
}

// Waits until no search is running and its answer, if any, has been handed over.
void SearchWorker::waitIdle() {
    std::unique_lock lock(mutex_);
    wake_.wait(lock, [this] { return !active_; });
}

}  // namespace engine_cli
