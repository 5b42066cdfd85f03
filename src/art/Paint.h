#pragma once

#include <optional>

#include "art/ArtPoint.h"
#include "art/WoodGrain.h"
#include "host/core/Color.h"

namespace host::art {

// The colour a shape is filled with at each point: one colour, a linear or a radial gradient,
// optionally darkened by a wood grain.
class Paint {
  public:
    static Paint Solid(Color colour);
    // From `first` at `from` to `second` at `to`, constant beyond both ends.
    static Paint Linear(ArtPoint from, ArtPoint to, Color first, Color second);
    // From `inner` at `centre` to `outer` at `radius` and beyond.
    static Paint Radial(ArtPoint centre, float radius, Color inner, Color outer);

    Paint WithGrain(const WoodGrain& grain) const;

    Color At(ArtPoint p) const;

    static Color Mix(const Color& a, const Color& b, float t);

  private:
    enum class Kind { Solid, Linear, Radial };

    Kind kind_ = Kind::Solid;
    Color first_;
    Color second_;
    ArtPoint origin_;
    ArtPoint direction_;  // Linear: from origin_ to the far end, divided by its squared length.
    float radius_ = 1.0f;
    std::optional<WoodGrain> grain_;
};

}  // namespace host::art
