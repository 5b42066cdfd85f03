#pragma once

#include <cstdint>

namespace sound_synth {

// White noise from a seeded xorshift generator, so every render is the same.
class NoiseSource {
  public:
    explicit NoiseSource(std::uint32_t seed);

    // Uniform in [-1, 1).
    float next();

  private:
    std::uint32_t state_;
};

}  // namespace sound_synth
