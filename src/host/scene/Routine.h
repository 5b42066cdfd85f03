#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "host/scene/CoroutineHeader.h"

namespace host {

class Clock;

namespace detail {

// Wait state shared by the frames of one started routine: the routine itself and the routines
// it is awaiting. Awaitables fill it in when they suspend; the runner reads it every frame.
// Every frame suspends back to the runner: one that starts awaiting a routine, and one that
// ends while a routine awaits it, name the frame to run next and set `runNext`, and the runner
// resumes that frame at once, in a loop, so routines nested however deep keep the stack flat.
struct RoutineChain {
    const Clock* clock = nullptr;
    coroutine_handle<> current;   // the innermost suspended frame, resumed on wake
    bool runNext = false;         // `current` runs at once, in the same frame
    std::function<bool()> ready;  // wake test; empty means "wake"
    int64_t notBeforeFrame = 0;   // never resumed before this frame
};

}  // namespace detail

// A timed routine on the main thread: a coroutine returning Routine that waits with
//   co_await WaitSeconds(s), WaitSecondsUnscaled(s), WaitUntil(predicate), NextFrame(),
//   WaitTask(handle) (Awaitables.h), or co_await another Routine (runs it to its end).
// A routine does nothing until it is started on a RoutineRunner (or awaited by one that was).
// Lambda captures are not kept alive by the routine: pass what it needs as parameters.
class [[nodiscard]] Routine {
  public:
    struct promise_type;
    using Handle = coroutine_handle<promise_type>;

    // Ends a routine: hands control back to the routine awaiting it, if any.
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle finished) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        detail::RoutineChain* chain = nullptr;
        coroutine_handle<> continuation;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool IsValid() const { return static_cast<bool>(handle_); }
    bool IsDone() const { return handle_ && handle_.done(); }
    Handle GetHandle() const { return handle_; }

    // Awaiting a routine runs it in the awaiting routine's place; an exception it threw is
    // thrown again at the co_await.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    void await_suspend(Handle parent) const noexcept;
    void await_resume() const;

  private:
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

}  // namespace host
