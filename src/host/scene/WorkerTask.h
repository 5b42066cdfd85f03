#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

#include "host/scene/StopSource.h"

namespace host {

class TaskRunner;

namespace detail {

// Written by the worker before it posts its completion, read by the main thread after the
// completion ran: the queue's lock orders the two.
template <class T>
struct TaskState {
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    std::optional<Stored> value;
    std::exception_ptr error;
    bool done = false;  // main thread only
    StopSource stop;
};

}  // namespace detail

// The main thread's handle on a function running on a worker thread (TaskRunner::Run). The
// handle becomes done in the frame in which the worker's completion is drained on the main
// thread, never earlier, so routines can co_await WaitTask(task). Copies share one task.
template <class T>
class WorkerTask {
  public:
    using Result = typename detail::TaskState<T>::Stored;

    WorkerTask() = default;

    bool IsValid() const { return static_cast<bool>(state_); }
    bool IsDone() const { return state_ && state_->done; }
    // Done, and the function threw.
    bool Failed() const { return IsDone() && state_->error; }

    // The function's result once done (std::monostate for void); throws again what the
    // function threw. Must not be called before IsDone().
    const Result& Get() const {
        if (state_->error) std::rethrow_exception(state_->error);
        return *state_->value;
    }

    // Asks the function to stop early; it sees this only when it takes a host::StopToken.
    void RequestStop() {
        if (state_) state_->stop.RequestStop();
    }

  private:
    friend class TaskRunner;
    explicit WorkerTask(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {}

    std::shared_ptr<detail::TaskState<T>> state_;
};

}  // namespace host
