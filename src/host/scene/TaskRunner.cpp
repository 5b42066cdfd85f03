/*
 * Gives each task its own thread and keeps it listed until ReapFinished or StopAndJoin has joined
 * it.
 */
#include "host/scene/TaskRunner.h"

#include <algorithm>

namespace host {

TaskRunner::~TaskRunner() {
    StopAndJoin();
}

StopSource TaskRunner::Launch(std::function<void(StopToken)> body,
                              std::shared_ptr<const bool> delivered) {
    auto finished = std::make_shared<std::atomic<bool>>(false);
    StoppableThread thread([body = std::move(body), finished](StopToken token) {
        body(std::move(token));
        // Pairs with the acquire load in ReapFinished, so what the body wrote is visible there.
        finished->store(true, std::memory_order_release);
    });
    StopSource source = thread.GetStopSource();
    workers_.push_back({std::move(thread), std::move(finished), std::move(delivered)});
    return source;
}

void TaskRunner::ReapFinished() {
    std::erase_if(workers_, [](Worker& worker) {
        const bool finished = worker.finished->load(std::memory_order_acquire);
        // A delivered result may arrive before `finished` is set; the join then waits for the
        // thread's last steps.
        if (!finished && !*worker.delivered) return false;
        worker.thread.Join();
        return true;
    });
}

void TaskRunner::StopAndJoin() {
    // Every worker is asked before the first join, so they wind down together.
    for (Worker& worker : workers_)
        worker.thread.RequestStop();
    for (Worker& worker : workers_) {
        if (worker.thread.Joinable()) worker.thread.Join();
    }
    workers_.clear();
}

}  // namespace host
