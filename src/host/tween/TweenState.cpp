/*
 * Keeps one tween's timeline: Advance adds frame time, takes off the delay, begins the track once
 * and turns the rest into a loop number and a fraction for the track. Running out, Complete and
 * Kill end in Finish, which releases the track and runs the callbacks. When the target has been
 * freed, Complete and Kill go to Drop instead, which calls nothing.
 */
#include "host/tween/TweenState.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace host {

namespace {

// Tolerance for sums of frame deltas that fall a rounding error short of a time.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

TweenState::TweenState(std::unique_ptr<TweenTrack> track, float duration, const Trackable& target,
                       int64_t createdFrame)
    : track_(std::move(track)),
      duration_(std::max(duration, 0.0f)),
      target_(&target),
      life_(target.LifeToken()),
      createdFrame_(createdFrame) {}

void TweenState::SetLoops(int loops, LoopType type) {
    loops_ = loops < 0 ? -1 : std::max(loops, 1);
    loopType_ = type;
}

void TweenState::SetRelative(bool relative) {
    if (track_) track_->SetRelative(relative);
}

void TweenState::SetOnComplete(std::function<void()> call) {
    if (!done_) onComplete_ = std::move(call);
}

void TweenState::SetOnKill(std::function<void()> call) {
    if (!done_) onKill_ = std::move(call);
}

void TweenState::Advance(double seconds) {
    if (done_) return;
    elapsed_ += seconds;
    const double time = elapsed_ - delay_;
    if (time + kTimeTolerance < 0.0) return;
    BeginOnce();
    const double length = duration_;
    // Two loops of 0.5 seconds end at time 1.0, and the tolerance lets a sum of 0.9999995 count as
    // that. A zero length ends here even when endless, before the divisions below.
    if (length <= 0.0 || (loops_ > 0 && time + kTimeTolerance >= length * loops_)) {
        ShowEnd();
        Finish(true);
        return;
    }
    // The tolerance can let a slightly negative time through, which floor would turn into loop -1.
    // With length 0.5, time 1.2 shows loop 2 at fraction 0.4.
    const double clamped = std::max(time, 0.0);
    const double loop = std::floor(clamped / length);
    Show(static_cast<int64_t>(loop), static_cast<float>((clamped - loop * length) / length));
}

void TweenState::Complete() {
    if (done_) return;
    if (!IsTargetAlive()) return Drop();
    BeginOnce();
    ShowEnd();
    Finish(true);
}

void TweenState::Kill() {
    if (done_) return;
    if (!IsTargetAlive()) return Drop();
    Finish(false);
}

void TweenState::Drop() {
    done_ = true;
    // Frees the captures without running anything.
    onComplete_ = nullptr;
    onKill_ = nullptr;
    track_.reset();
}

void TweenState::BeginOnce() {
    if (started_) return;
    started_ = true;
    track_->Begin();
}

void TweenState::Show(int64_t loop, float fraction) {
    const bool backward = loopType_ == LoopType::Yoyo && loop % 2 == 1;
    const int cycles = loopType_ == LoopType::Incremental ? static_cast<int>(loop) : 0;
    track_->Apply(backward ? 1.0f - fraction : fraction, curve_, cycles);
}

void TweenState::ShowEnd() {
    // Loops count from 0: three yoyo loops end on loop 2, forward, at the end value, while two end
    // on loop 1, backward, at the start value.
    if (loops_ > 0 || duration_ <= 0.0f) return Show(std::max(loops_, 1) - 1, 1.0f);
    // An endless tween ends with the loop it is in.
    const double time = std::max(elapsed_ - delay_, 0.0);
    Show(static_cast<int64_t>(std::floor(time / duration_)), 1.0f);
}

void TweenState::Finish(bool completed) {
    // Set before the callbacks run, so a Kill or Complete made from inside one returns at once.
    done_ = true;
    completed_ = completed;
    track_.reset();
    // Taken out first: the calls may start tweens, kill this one or set new callbacks.
    std::function<void()> onComplete = std::exchange(onComplete_, nullptr);
    std::function<void()> onKill = std::exchange(onKill_, nullptr);
    if (completed && onComplete) onComplete();
    if (onKill) onKill();
}

}  // namespace host
