#pragma once

#include <optional>

#include "art/ArtPoint.h"
#include "art/WoodGrain.h"
#include "host/core/Color.h"

namespace art {

// The colour a shape is filled with at each point: one colour, a linear or a radial gradient,
// optionally darkened by a wood grain.
class Paint {
  public:
    static Paint Solid(host::Color colour);
    // From `first` at `from` to `second` at `to`, constant beyond both ends.
    static Paint Linear(ArtPoint from, ArtPoint to, host::Color first, host::Color second);
    // From `inner` at `centre` to `outer` at `radius` and beyond.
    static Paint Radial(ArtPoint centre, float radius, host::Color inner, host::Color outer);

    Paint WithGrain(const WoodGrain& grain) const;

    host::Color At(ArtPoint p) const;

    static host::Color Mix(const host::Color& a, const host::Color& b, float t);

  private:
    enum class Kind { Solid, Linear, Radial };

    Kind kind_ = Kind::Solid;
    host::Color first_;
    host::Color second_;
    ArtPoint origin_;
    ArtPoint direction_;  // Linear: from origin_ to the far end, divided by its squared length.
    float radius_ = 1.0f;
    std::optional<WoodGrain> grain_;
};

}  // namespace art
