#pragma once

#include <atomic>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "host/scene/MainThreadQueue.h"
#include "host/scene/StopSource.h"
#include "host/scene/StopToken.h"
#include "host/scene/StoppableThread.h"
#include "host/scene/WorkerTask.h"

namespace host {

// Runs functions on worker threads, one thread per task, and hands their results back to the
// main thread through the scene's MainThreadQueue. A function may take a host::StopToken,
// which is signalled by WorkerTask::RequestStop() and when the runner stops.
// A task's thread is joined in the same frame that delivers its result (see ReapFinished), so
// a task that is done never still counts as a thread. The runner joins every thread before it
// is destroyed; completions of tasks that end while the scene shuts down are dropped with the
// queue, so no callback runs after the scene.
class TaskRunner {
  public:
    explicit TaskRunner(MainThreadQueue& queue) : queue_(queue) {}
    ~TaskRunner();
    TaskRunner(const TaskRunner&) = delete;
    TaskRunner& operator=(const TaskRunner&) = delete;

    // Main thread. The function must touch nothing the main thread uses meanwhile; it and what
    // it captured are destroyed on the worker thread.
    template <class F>
    auto Run(F function);

    // Main thread, once per frame after the queue has been drained: joins the threads whose
    // function has returned, and those whose result that drain delivered. Such a thread has
    // posted its result as its last work, so joining it waits only for it to exit.
    void ReapFinished();
    // Signals every stop token and waits for every thread.
    void StopAndJoin();
    // Threads not joined yet.
    std::size_t ThreadCount() const { return workers_.size(); }

  private:
    struct Worker {
        StoppableThread thread;
        std::shared_ptr<std::atomic<bool>> finished;
        // The task's done flag, main thread only: set when its completion has been drained.
        std::shared_ptr<const bool> delivered;
    };

    template <class F>
    static auto Call(F& function, StopToken token) {
        if constexpr (std::is_invocable_v<F&, StopToken>) {
            return function(std::move(token));
        } else {
            return function();
        }
    }

    // Starts a thread running `body`; gives the thread's stop source. `delivered` turns true
    // on the main thread once the thread's result has been handed over.
    StopSource Launch(std::function<void(StopToken)> body, std::shared_ptr<const bool> delivered);

    MainThreadQueue& queue_;
    std::vector<Worker> workers_;
};

template <class F>
auto TaskRunner::Run(F function) {
    using R = decltype(Call(function, StopToken{}));
    auto state = std::make_shared<detail::TaskState<R>>();
    MainThreadQueue* queue = &queue_;
    // The thread holds the only reference to the function, so the function is destroyed on
    // it, before the thread ends; the shared_ptr lets a move-only function sit in a
    // std::function.
    state->stop = Launch(
        [state, shared = std::make_shared<F>(std::move(function)), queue](StopToken token) {
            try {
                if constexpr (std::is_void_v<R>) {
                    Call(*shared, std::move(token));
                    state->value.emplace();
                } else {
                    state->value.emplace(Call(*shared, std::move(token)));
                }
            } catch (...) {
                state->error = std::current_exception();
            }
            queue->Post([state] { state->done = true; });
        },
        std::shared_ptr<const bool>(state, &state->done));
    return WorkerTask<R>(state);
}

}  // namespace host
