#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "host/core/Weak.h"
#include "host/scene/RoutineHandle.h"
#include "host/tween/Ease.h"
#include "host/tween/LoopType.h"
#include "host/tween/TweenTrack.h"

namespace host {

// The timeline of one tween, owned by a TweenSystem and driven once per frame: a delay, then
// `loops` runs of `duration` seconds through the track, then completion. Game code holds a Tween
// handle instead.
//
// The track begins (reads its start) when the delay is over, not when the tween is made. A tween
// whose target has been freed ends without calling anything (Drop), since its track and
// callbacks may point into the freed objects.
class TweenState {
  public:
    TweenState(std::unique_ptr<TweenTrack> track, float duration, const Trackable& target,
               int64_t createdFrame);

    // --- Options (a finished tween ignores them) --------------------------------------------
    // Ignored once the tween has started.
    void SetDelay(float seconds) {
        if (!started_) delay_ = seconds;
    }
    void SetCurve(EaseCurve curve) { curve_ = curve; }
    // -1 loops forever; 0 counts as 1.
    void SetLoops(int loops, LoopType type);
    void SetTimeMode(TimeMode mode) { timeMode_ = mode; }
    void SetRelative(bool relative);
    void SetOnComplete(std::function<void()> call);
    void SetOnKill(std::function<void()> call);

    float Duration() const { return duration_; }
    float Delay() const { return delay_; }
    const EaseCurve& Curve() const { return curve_; }
    int Loops() const { return loops_; }
    LoopType GetLoopType() const { return loopType_; }
    TimeMode GetTimeMode() const { return timeMode_; }
    // Seconds the tween has run, its delay included.
    double Elapsed() const { return elapsed_; }
    int64_t CreatedFrame() const { return createdFrame_; }

    // --- Target -------------------------------------------------------------------------------
    // Whether `object` is the target, still alive (a freed target's address may be reused).
    bool IsTarget(const Trackable& object) const { return target_ == &object && IsTargetAlive(); }
    bool IsTargetAlive() const { return !life_.expired(); }

    // --- Running ------------------------------------------------------------------------------
    bool IsDone() const { return done_; }
    bool IsCompleted() const { return completed_; }
    // One frame of `seconds`; completes the tween when its last loop is over.
    void Advance(double seconds);
    // Jumps to the end (an endless tween: to the end of the current loop), then OnComplete and
    // OnKill.
    void Complete();
    // Stops where it is, then OnKill.
    void Kill();
    // Stops without calling anything.
    void Drop();

  private:
    void BeginOnce();
    void Show(int64_t loop, float fraction);
    void ShowEnd();
    void Finish(bool completed);

    std::unique_ptr<TweenTrack> track_;
    float duration_;
    const Trackable* target_;
    std::weak_ptr<const void> life_;
    int64_t createdFrame_;
    float delay_ = 0.0f;
    EaseCurve curve_;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    TimeMode timeMode_ = TimeMode::Scaled;
    std::function<void()> onComplete_;
    std::function<void()> onKill_;
    double elapsed_ = 0.0;
    bool started_ = false;
    bool done_ = false;
    bool completed_ = false;
};

}  // namespace host
