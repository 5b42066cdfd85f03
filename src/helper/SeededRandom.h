#pragma once

#include <cstdint>

#include "helper/CustomRandom.h"

namespace Helper {

// Seeds the calling thread's CustomRandom draws for as long as it lives, then returns the
// thread to entropy-seeded draws. For the bench and tests, which must repeat a run exactly:
//     const Helper::SeededRandom seeded(42);
class SeededRandom {
  public:
    explicit SeededRandom(uint32_t seed) { CustomRandom::Seed(seed); }
    ~SeededRandom() { CustomRandom::Unseed(); }
    SeededRandom(const SeededRandom&) = delete;
    SeededRandom& operator=(const SeededRandom&) = delete;
};

}  // namespace Helper
