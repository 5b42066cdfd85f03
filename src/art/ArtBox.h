/*
 * Gives the drawing code one constexpr value type for rectangles: made from a corner and a size or
 * from a centre and half extents, then measured, grown or joined, with each operation returning a
 * new box.
 */
#pragma once

#include <algorithm>

#include "art/ArtPoint.h"

namespace art {

// An axis-aligned box in picture coordinates (y down): the corners with the least and the
// greatest coordinates.
struct ArtBox {
    ArtPoint min;
    ArtPoint max;

    static constexpr ArtBox FromSize(float x, float y, float width, float height) {
        return {{x, y}, {x + width, y + height}};
    }
    static constexpr ArtBox Around(ArtPoint centre, float halfWidth, float halfHeight) {
        return {{centre.x - halfWidth, centre.y - halfHeight},
                {centre.x + halfWidth, centre.y + halfHeight}};
    }

    constexpr float Width() const { return max.x - min.x; }
    constexpr float Height() const { return max.y - min.y; }
    constexpr ArtPoint Centre() const { return {(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f}; }

    // A negative amount shrinks the box. Nothing stops min from passing max: a box 10 wide grown
    // by -6 has a width of -2.
    constexpr ArtBox Grown(float amount) const {
        return {{min.x - amount, min.y - amount}, {max.x + amount, max.y + amount}};
    }
    constexpr ArtBox United(const ArtBox& o) const {
        return {{std::min(min.x, o.min.x), std::min(min.y, o.min.y)},
                {std::max(max.x, o.max.x), std::max(max.y, o.max.y)}};
    }
};

}  // namespace art
