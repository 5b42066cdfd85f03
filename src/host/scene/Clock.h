#pragma once

#include <cstdint>

namespace host {

// Frame time of a scene. The frame loop advances it once per frame with the real elapsed time
// in the game, and by hand in tests. Scaled time follows the time scale; unscaled time does not.
class Clock {
  public:
    // Starts a new frame that lasted `unscaledDelta` seconds (negative counts as zero).
    void Advance(float unscaledDelta);

    // Seconds of scaled time since the clock was made.
    double Time() const { return time_; }
    // Seconds of real time since the clock was made.
    double UnscaledTime() const { return unscaledTime_; }
    // Scaled seconds of the current frame: the unscaled delta times the time scale.
    float Delta() const { return delta_; }
    float UnscaledDelta() const { return unscaledDelta_; }
    // Frames started so far: 0 before the first frame, 1 during the first one.
    int64_t FrameCount() const { return frameCount_; }

    float TimeScale() const { return timeScale_; }
    // Applies from the next frame on; negative counts as zero (paused).
    void SetTimeScale(float scale);

  private:
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    float delta_ = 0.0f;
    float unscaledDelta_ = 0.0f;
    int64_t frameCount_ = 0;
    float timeScale_ = 1.0f;
};

}  // namespace host
