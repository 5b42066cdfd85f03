#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "host/scene/RoutineHandle.h"
#include "host/tween/Ease.h"
#include "host/tween/LoopType.h"

namespace host {

class TweenState;

// A handle on a running tween, as the tween functions return it (NodeTweens.h, PropertyTweens.h,
// GraphicTweens.h). The options are set right after making the tween, in a chain:
//   LocalMoveTo(node, {0, -300}, 1.0f).SetDelay(0.5f).SetEase(Ease::OutBack).OnComplete(done);
// A tween starts counting time in the frame after the one it was made in and reads its start
// value when its delay is over. The handle reads as done once the tween has completed or been
// killed (also when its target was freed or its scene ended), and when it names none (a default
// handle, or a tween asked for on a node outside any scene). Routines wait for a tween with
// WaitTask(tween).
class Tween {
  public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}

    // Seconds before the tween starts (counted in its own time mode); no effect once started.
    Tween& SetDelay(float seconds);
    // The easing curve; the default is kDefaultEase (OutQuad).
    Tween& SetEase(Ease ease, float overshoot = kDefaultOvershoot);
    // Plays `loops` times (-1 forever; 0 counts as 1), each loop as `type` says.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Scaled time follows the clock's time scale; unscaled time runs on when it is paused.
    Tween& SetTimeMode(TimeMode mode);
    // The end value is an offset from the start value (value tweens only).
    Tween& SetRelative(bool relative = true);
    // Called once when the tween completes, by running out or through Complete.
    Tween& OnComplete(std::function<void()> call);
    // Called once when the tween ends in any way but its target being freed: after OnComplete,
    // or when killed.
    Tween& OnKill(std::function<void()> call);

    // Jumps to the end, then OnComplete and OnKill. An endless tween ends with its current loop.
    void Complete();
    // Stops where it is (or, with `complete`, as Complete does); OnKill runs.
    void Kill(bool complete = false);

    // Whether the handle was given a tween (true even after it ended).
    bool IsValid() const { return state_ != nullptr; }
    // Still running (waiting out its delay counts).
    bool IsActive() const;
    // Completed, killed, or no tween at all; what WaitTask waits for.
    bool IsDone() const { return !IsActive(); }
    // Ended by completing, rather than by a kill.
    bool IsCompleted() const;

  private:
    // Shared with the system; a finished state has already let go of its track and callbacks.
    std::shared_ptr<TweenState> state_;
};

}  // namespace host
