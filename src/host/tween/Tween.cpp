/*
 * Forwards each option and command of a handle to the tween state it shares with the system. An
 * empty handle skips the call, so a chain of options works the same whether or not a tween was
 * made. The setters return the handle itself to keep the chain going.
 */
#include "host/tween/Tween.h"

#include "host/tween/TweenState.h"

namespace host {

Tween& Tween::SetDelay(float seconds) {
    if (state_) state_->SetDelay(seconds);
    return *this;
}

Tween& Tween::SetEase(Ease ease, float overshoot) {
    if (state_) state_->SetCurve({ease, overshoot});
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (state_) state_->SetLoops(loops, type);
    return *this;
}

Tween& Tween::SetTimeMode(TimeMode mode) {
    if (state_) state_->SetTimeMode(mode);
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (state_) state_->SetRelative(relative);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> call) {
    if (state_) state_->SetOnComplete(std::move(call));
    return *this;
}

Tween& Tween::OnKill(std::function<void()> call) {
    if (state_) state_->SetOnKill(std::move(call));
    return *this;
}

void Tween::Complete() {
    if (state_) state_->Complete();
}

void Tween::Kill(bool complete) {
    if (!state_) return;
    if (complete) {
        state_->Complete();
    } else {
        state_->Kill();
    }
}

// False for an empty handle too, which is why IsDone reads true there and a wait on it ends.
bool Tween::IsActive() const {
    return state_ && !state_->IsDone();
}

bool Tween::IsCompleted() const {
    return state_ && state_->IsCompleted();
}

}  // namespace host
