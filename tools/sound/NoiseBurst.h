#pragma once

#include <cstdint>
#include <vector>

namespace sound_synth {

// A short band of filtered noise: the contact tick of a strike, a pick or a fingernail.
class NoiseBurst {
  public:
    struct Shape {
        double seconds;  // length of the result
        double decay;    // exponential time constant of the level
        double centre;   // band centre in Hz
        double q;        // band narrowness
        double amplitude;
        std::uint32_t seed;
    };

    static std::vector<float> render(const Shape& shape);
};

}  // namespace sound_synth
