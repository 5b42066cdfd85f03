#pragma once

#include <cstdint>

#include "art/ArtPoint.h"

namespace art {

// A procedural wood texture: wavy growth lines running along x and fine fibres, as a
// brightness factor around 1. The same seed always gives the same grain.
class WoodGrain {
  public:
    // `strength` is the largest darkening (0 to 1); `spacing` the distance between growth lines
    // in logical pixels.
    WoodGrain(uint32_t seed, float strength, float spacing)
        : seed_(seed), strength_(strength), spacing_(spacing) {}

    float Shade(ArtPoint p) const;

  private:
    // A smooth periodic wave from 0 to 1 with period 1.
    static float Wave(float t);
    static int32_t FloorToInt(float value);
    // Smooth noise from 0 to 1 over a unit lattice.
    float Noise(float x, float y) const;
    float Lattice(int32_t x, int32_t y) const;

    uint32_t seed_;
    float strength_;
    float spacing_;
};

}  // namespace art
