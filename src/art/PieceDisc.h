#pragma once

#include <cstdint>
#include <optional>

#include "art/ArtPoint.h"
#include "art/Painter.h"
#include "host/core/Color.h"

namespace art {

// A round wooden piece without its character: a soft shadow, a darker side, a face with a
// radial shade and grain, a dark rim, and an engraved inner ring.
class PieceDisc {
  public:
    // Everything but the inner ring; the same for every piece, so drawn once per scale.
    static void DrawBody(Painter& painter, ArtPoint centre, float radius, uint32_t grainSeed);
    // The engraved inner ring, filled with `ink`, or a plain groove when there is none.
    static void DrawRing(Painter& painter, ArtPoint centre, float radius,
                         std::optional<host::Color> ink);
    // The radius of the engraved ring for a disc of `radius`; characters stay inside it.
    static float InnerRingRadius(float radius) { return radius * 0.79f; }
};

}  // namespace art
