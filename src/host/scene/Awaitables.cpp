/*
 * Stores on the routine's chain what a co_await waits for: the handle to resume, a ready test and
 * an earliest frame. The time waits fix their deadline when they suspend and afterwards only
 * compare the chain's clock with it.
 */
#include "host/scene/Awaitables.h"

#include "host/scene/Clock.h"

namespace host {

namespace {

// Tolerance for sums of frame deltas that fall a rounding error short of a wait.
constexpr double kTimeTolerance = 1e-6;

void Suspend(Routine::Handle routine, std::function<bool()> ready) {
    detail::RoutineChain& chain = *routine.promise().chain;
    chain.current = routine;
    chain.ready = std::move(ready);
    // Suspending in frame 7 stores 8, so a test that holds at once still waits for a later frame.
    chain.notBeforeFrame = chain.clock->FrameCount() + 1;
}

}  // namespace

void WaitSeconds::await_suspend(Routine::Handle routine) const {
    const Clock* clock = routine.promise().chain->clock;
    const double deadline = clock->Time() + seconds_;
    Suspend(routine, [clock, deadline] { return clock->Time() + kTimeTolerance >= deadline; });
}

void WaitSecondsUnscaled::await_suspend(Routine::Handle routine) const {
    const Clock* clock = routine.promise().chain->clock;
    const double deadline = clock->UnscaledTime() + seconds_;
    Suspend(routine,
            [clock, deadline] { return clock->UnscaledTime() + kTimeTolerance >= deadline; });
}

void NextFrame::await_suspend(Routine::Handle routine) const {
    // An empty function adds no condition to the frame bound.
    Suspend(routine, {});
}

void WaitUntil::await_suspend(Routine::Handle routine) const {
    Suspend(routine, condition_);
}

}  // namespace host
