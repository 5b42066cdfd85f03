#pragma once

#include <random>

namespace Helper {

// The shared random source. Each thread draws from its own generator (seeded from the
// platform's entropy source on first use), so the engine's worker thread and the main
// thread never share generator state.
class CustomRandom {
  public:
    // min + u * (max - min) with u uniform in [0, 1).
    static float Range(float min, float max);
    // Uniform in [min, max), max excluded; an empty range yields min.
    static int Range(int min, int max);

  private:
    static std::mt19937& rd();
};

}  // namespace Helper
