/*
 * Starts one thread per task and joins it once its function has returned or its result was
 * delivered. The main thread alone touches the worker list; threads report back through the shared
 * finished flag.
 */
#include "host/scene/TaskRunner.h"

#include <algorithm>

namespace host {

TaskRunner::~TaskRunner() {
    StopAndJoin();
}

std::stop_source TaskRunner::Launch(std::function<void(std::stop_token)> body,
                                    std::shared_ptr<const bool> delivered) {
    auto finished = std::make_shared<std::atomic<bool>>(false);
    std::jthread thread([body = std::move(body), finished](std::stop_token token) {
        body(std::move(token));
        finished->store(true, std::memory_order_release);
    });
    std::stop_source source = thread.get_stop_source();
    workers_.push_back({std::move(thread), std::move(finished), std::move(delivered)});
    return source;
}

void TaskRunner::ReapFinished() {
    std::erase_if(workers_, [](Worker& worker) {
        const bool finished = worker.finished->load(std::memory_order_acquire);
        // A delivered result can be seen before the finished flag is set, as the thread posts
        // first and sets the flag afterwards.
        if (!finished && !*worker.delivered) return false;
        worker.thread.join();
        return true;
    });
}

void TaskRunner::StopAndJoin() {
    // Signal all threads before joining any, so that they wind down together rather than one after
    // another.
    for (Worker& worker : workers_)
        worker.thread.request_stop();
    for (Worker& worker : workers_) {
        if (worker.thread.joinable()) worker.thread.join();
    }
    workers_.clear();
}

}  // namespace host
