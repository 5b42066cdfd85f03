#include "sound/NoiseSource.h"

namespace sound_synth {

// A zero state would stay zero for ever, so it is replaced by a fixed odd constant.
NoiseSource::NoiseSource(std::uint32_t seed) : state_(seed == 0 ? 0x9E3779B9u : seed) {}

float NoiseSource::next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ >> 8) / 8388608.0f - 1.0f;  // top 24 bits to [-1, 1)
}

}  // namespace sound_synth
