/*
 * Paces a loop on SDL's performance counter: NextDelta sleeps out the period, then measures from
 * the stamp in last_, where 0 means no call yet.
 */
#include "host/sdl/FramePacer.h"

#include <algorithm>

namespace host::sdl {

FramePacer::FramePacer(double framesPerSecond)
    : period_(1.0 / std::max(framesPerSecond, 1.0)), frequency_(SDL_GetPerformanceFrequency()) {}

float FramePacer::NextDelta() {
    if (last_ == 0) {
        last_ = SDL_GetPerformanceCounter();
        return static_cast<float>(period_);
    }
    const double spent = Seconds(SDL_GetPerformanceCounter() - last_);
    // Sleep whole milliseconds, leaving a little for the scheduler's wake-up.
    const double rest = period_ - spent;
    // With 10.5 ms left it sleeps 9; a rest of 2 ms or less is not slept.
    if (rest > 0.002) SDL_Delay(static_cast<Uint32>((rest - 0.001) * 1000.0));
    const Uint64 now = SDL_GetPerformanceCounter();
    const double delta = Seconds(now - last_);
    last_ = now;
    return static_cast<float>(std::min(delta, kMaxDelta));
}

double FramePacer::Seconds(Uint64 ticks) const {
    return static_cast<double>(ticks) / static_cast<double>(frequency_);
}

}  // namespace host::sdl
