#pragma once

#include <SDL.h>

namespace host::sdl {

// Measures the real time between frames and holds the loop near a target rate: when a frame
// took less than its share (no vsync, or a fast display), it sleeps the rest. Deltas are
// capped so that a stall (a dragged window, a debugger) does not jump the game forward.
class FramePacer {
  public:
    static constexpr double kMaxDelta = 0.25;

    explicit FramePacer(double framesPerSecond = 60.0);

    // Sleeps out the rest of the current frame's share, then gives the seconds since the
    // previous call (the first call gives one frame's share).
    float NextDelta();

  private:
    double Seconds(Uint64 ticks) const;

    double period_;
    Uint64 frequency_;
    Uint64 last_ = 0;
};

}  // namespace host::sdl
