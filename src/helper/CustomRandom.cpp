/*
 * Draws floats and ints from one generator per thread, whose state the seeding methods reset in
 * place.
 */
#include "helper/CustomRandom.h"

namespace Helper {

std::mt19937& CustomRandom::rd() {
    thread_local std::mt19937 generator{std::random_device{}()};
    return generator;
}

float CustomRandom::Range(float min, float max) {
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    float u = unit(rd());
    if (u >= 1.0f) u = 0.0f;  // guard against the rounding corner of float distributions
    return min + u * (max - min);
}

int CustomRandom::Range(int min, int max) {
    // Also keeps max - 1 from falling below min, which uniform_int_distribution does not allow;
    // Range(3, 4) can only give 3.
    if (max <= min) return min;
    std::uniform_int_distribution<int> dist(min, max - 1);
    return dist(rd());
}

void CustomRandom::Seed(uint32_t seed) {
    rd().seed(seed);
}

void CustomRandom::Unseed() {
    rd().seed(std::random_device{}());
}

}  // namespace Helper
