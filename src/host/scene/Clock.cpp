/*
 * Accumulates real and scaled time from one frame delta; a 0.02 s frame at scale 0.5 adds 0.01
 * scaled seconds.
 */
#include "host/scene/Clock.h"

#include <algorithm>

namespace host {

void Clock::Advance(float unscaledDelta) {
    unscaledDelta_ = std::max(unscaledDelta, 0.0f);
    delta_ = unscaledDelta_ * timeScale_;
    unscaledTime_ += unscaledDelta_;
    time_ += delta_;
    ++frameCount_;
}

void Clock::SetTimeScale(float scale) {
    timeScale_ = std::max(scale, 0.0f);
}

}  // namespace host
