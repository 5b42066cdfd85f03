#pragma once

#include <cstdint>
#include <random>

namespace Helper {

// The shared random source. Each thread draws from its own generator (seeded from the
// platform's entropy source on first use), so the engine's worker thread and the main
// thread never share generator state. The game never seeds it, so its draws differ from run
// to run; the bench and the tests may seed a thread to repeat a run exactly.
class CustomRandom {
  public:
    // min + u * (max - min) with u uniform in [0, 1).
    static float Range(float min, float max);
    // Uniform in [min, max), max excluded; an empty range yields min.
    static int Range(int min, int max);

    // The calling thread's draws from now on follow `seed`: the same seed, the same draws.
    static void Seed(uint32_t seed);
    // The calling thread's generator is seeded from the entropy source again, as on first use.
    static void Unseed();

  private:
    static std::mt19937& rd();
};

}  // namespace Helper
