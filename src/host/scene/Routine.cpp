/*
 * Passes control between nested routines: awaiting a child makes its frame the chain's current
 * one, and the child's end makes the awaiting frame current again, each by direct transfer.
 */
#include "host/scene/Routine.h"

namespace host {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) const noexcept {
    promise_type& promise = finished.promise();
    // The outermost routine has no continuation, so control returns to whoever resumed the chain.
    if (!promise.continuation) return std::noop_coroutine();
    promise.chain->current = promise.continuation;
    return promise.continuation;
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) const noexcept {
    promise_type& child = handle_.promise();
    child.chain = parent.promise().chain;
    child.continuation = parent;
    child.chain->current = handle_;
    return handle_;
}

void Routine::await_resume() const {
    if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

}  // namespace host
