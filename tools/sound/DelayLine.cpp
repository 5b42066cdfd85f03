/*
 * Each push reads the oldest sample before overwriting its slot, so one index serves both ends of
 * the ring.
 */
#include "sound/DelayLine.h"

#include <algorithm>

namespace sound_synth {

// At least one slot, so a length of 0 still delays by one sample.
DelayLine::DelayLine(std::size_t length) : buffer_(std::max<std::size_t>(length, 1), 0.0f) {}

float DelayLine::push(float input) {
    const float leaving = buffer_[position_];
    buffer_[position_] = input;
    if (++position_ == buffer_.size()) position_ = 0;
    return leaving;
}

}  // namespace sound_synth
