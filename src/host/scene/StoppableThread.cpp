/*
 * Ties a thread to its own stop flag, which is raised before waiting for the thread to end.
 */
#include "host/scene/StoppableThread.h"

#include <utility>

namespace host {

// `stop_` is declared before `thread_`, so the token exists when the thread starts.
StoppableThread::StoppableThread(std::function<void(StopToken)> body)
    : thread_([body = std::move(body), token = stop_.Token()] { body(token); }) {}

StoppableThread& StoppableThread::operator=(StoppableThread&& other) noexcept {
    if (this != &other) {
        // Assigning over a joinable std::thread would terminate the program.
        StopAndJoin();
        stop_ = std::move(other.stop_);
        thread_ = std::move(other.thread_);
    }
    return *this;
}

void StoppableThread::StopAndJoin() {
    if (!thread_.joinable()) return;
    stop_.RequestStop();
    thread_.join();
}

}  // namespace host
