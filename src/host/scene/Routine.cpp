/*
 * Owns coroutine frames and passes control between a routine and the one it awaits. Neither
 * suspend hook resumes anything: each writes the next frame into the shared chain for the runner's
 * loop to pick up.
 */
#include "host/scene/Routine.h"

namespace host {

void Routine::FinalAwaiter::await_suspend(Handle finished) const noexcept {
    promise_type& promise = finished.promise();
    // A started routine that ends is seen done by the runner.
    if (!promise.continuation) return;
    promise.chain->current = promise.continuation;
    promise.chain->runNext = true;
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

void Routine::await_suspend(Handle parent) const noexcept {
    promise_type& child = handle_.promise();
    // The child shares its parent's chain, so a wait made at any depth is the one the runner
    // tests.
    child.chain = parent.promise().chain;
    child.continuation = parent;
    child.chain->current = handle_;
    child.chain->runNext = true;
}

void Routine::await_resume() const {
    if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

}  // namespace host
