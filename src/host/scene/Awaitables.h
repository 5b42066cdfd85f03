#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "host/scene/Routine.h"

namespace host {

// What a routine can co_await. Rules shared by all of them:
// - a routine that really suspends is resumed in the routine phase of a later frame, never in
//   the frame in which it suspended, and at most once per frame;
// - WaitUntil and WaitTask do not suspend at all when their condition already holds;
// - time waits always suspend, so `co_await WaitSeconds(0)` waits for the next frame.

// Waits until `seconds` of scaled time (Clock::Time) have passed.
class WaitSeconds {
  public:
    explicit WaitSeconds(double seconds) : seconds_(seconds) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}

  private:
    double seconds_;
};

// Waits until `seconds` of real time (Clock::UnscaledTime) have passed.
class WaitSecondsUnscaled {
  public:
    explicit WaitSecondsUnscaled(double seconds) : seconds_(seconds) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}

  private:
    double seconds_;
};

// Waits until the next frame.
class NextFrame {
  public:
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}
};

// Waits until `condition` holds; it is tested once per frame.
class WaitUntil {
  public:
    explicit WaitUntil(std::function<bool()> condition) : condition_(std::move(condition)) {}
    bool await_ready() const { return condition_(); }
    void await_suspend(Routine::Handle routine) const;
    void await_resume() const noexcept {}

  private:
    std::function<bool()> condition_;
};

// A completion handle: anything that can say whether its work is done, such as a worker Task
// or an HTTP request, through `IsDone()` or `done()`.
template <class T>
concept Completion = requires(const T& handle) {
    { handle.IsDone() } -> std::convertible_to<bool>;
}
|| requires(const T& handle) {
    { handle.done() } -> std::convertible_to<bool>;
};

template <Completion T>
bool IsComplete(const T& handle) {
    if constexpr (requires { handle.IsDone(); }) {
        return handle.IsDone();
    } else {
        return handle.done();
    }
}

// Waits until a completion handle is done. A handle passed by reference must outlive the wait;
// one passed as a temporary is kept by the wait.
template <Completion T>
WaitUntil WaitTask(T&& handle) {
    if constexpr (std::is_lvalue_reference_v<T>) {
        return WaitUntil([&handle] { return IsComplete(handle); });
    } else {
        auto kept = std::make_shared<std::decay_t<T>>(std::forward<T>(handle));
        return WaitUntil([kept] { return IsComplete(*kept); });
    }
}

}  // namespace host
