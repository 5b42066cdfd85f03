#include "art/WoodGrain.h"

#include <cmath>

namespace art {

float WoodGrain::Shade(ArtPoint p) const {
    // Large slow warps bend the growth lines; a faster one adds small wiggles.
    const float warp =
        2.4f * Noise(p.x * 0.006f, p.y * 0.02f) + 0.6f * Noise(p.x * 0.03f, p.y * 0.08f);
    const float wave = Wave(p.y / spacing_ + warp);
    // Thin dark lines rather than even stripes.
    const float line = wave * wave * wave;
    const float fibre = Noise(p.x * 0.04f, p.y * 0.9f) - 0.5f;
    return 1.0f - strength_ * (0.7f * line + 0.6f * fibre + 0.15f);
}

float WoodGrain::Wave(float t) {
    // A smoothed triangle wave: close to a sine, much cheaper per pixel.
    const float fraction = t - static_cast<float>(FloorToInt(t));
    const float triangle = std::abs(2.0f * fraction - 1.0f);
    return triangle * triangle * (3.0f - 2.0f * triangle);
}

int32_t WoodGrain::FloorToInt(float value) {
    const auto truncated = static_cast<int32_t>(value);
    return static_cast<float>(truncated) > value ? truncated - 1 : truncated;
}

float WoodGrain::Noise(float x, float y) const {
    const int32_t ix = FloorToInt(x);
    const int32_t iy = FloorToInt(y);
    const float tx = x - static_cast<float>(ix);
    const float ty = y - static_cast<float>(iy);
    // Smoothstep weights avoid visible lattice edges.
    const float sx = tx * tx * (3.0f - 2.0f * tx);
    const float sy = ty * ty * (3.0f - 2.0f * ty);
    const float top = Lattice(ix, iy) + (Lattice(ix + 1, iy) - Lattice(ix, iy)) * sx;
    const float bottom = Lattice(ix, iy + 1) + (Lattice(ix + 1, iy + 1) - Lattice(ix, iy + 1)) * sx;
    return top + (bottom - top) * sy;
}

float WoodGrain::Lattice(int32_t x, int32_t y) const {
    // An integer hash (multiply and xorshift) of the lattice point and the seed.
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 seed_ * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return static_cast<float>(h & 0xffffu) / 65535.0f;
}

}  // namespace art
