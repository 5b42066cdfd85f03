/*
 * Describes a fill colour as a function of position. The factories store the gradient in a form
 * that is cheap to evaluate, and At reads it for each pixel without changing any state.
 */
#include "art/Paint.h"

#include <algorithm>
#include <cmath>

namespace art {

Paint Paint::Solid(host::Color colour) {
    Paint paint;
    paint.first_ = colour;
    paint.second_ = colour;
    return paint;
}

Paint Paint::Linear(ArtPoint from, ArtPoint to, host::Color first, host::Color second) {
    Paint paint;
    paint.kind_ = Kind::Linear;
    paint.first_ = first;
    paint.second_ = second;
    paint.origin_ = from;
    const ArtPoint span = to - from;
    // Dividing by the squared length makes a dot product give 0 at the start and 1 at the end:
    // from y 0 to 64, y 16 gives 0.25. The lower bound avoids a division by zero; coinciding ends
    // give the first colour.
    const float lengthSquared = std::max(span.Dot(span), 1e-12f);
    paint.direction_ = span * (1.0f / lengthSquared);
    return paint;
}

Paint Paint::Radial(ArtPoint centre, float radius, host::Color inner, host::Color outer) {
    Paint paint;
    paint.kind_ = Kind::Radial;
    paint.first_ = inner;
    paint.second_ = outer;
    paint.origin_ = centre;
    paint.radius_ = std::max(radius, 1e-6f);
    return paint;
}

Paint Paint::WithGrain(const WoodGrain& grain) const {
    Paint paint = *this;
    paint.grain_ = grain;
    return paint;
}

host::Color Paint::At(ArtPoint p) const {
    host::Color colour = first_;
    if (kind_ == Kind::Linear) {
        colour = Mix(first_, second_, std::clamp((p - origin_).Dot(direction_), 0.0f, 1.0f));
    } else if (kind_ == Kind::Radial) {
        colour = Mix(first_, second_, std::min((p - origin_).Length() / radius_, 1.0f));
    }
    if (grain_) {
        const float shade = grain_->Shade(p);
        // Alpha is left alone, so grain never changes how opaque the fill is.
        colour.r *= shade;
        colour.g *= shade;
        colour.b *= shade;
    }
    return colour;
}

host::Color Paint::Mix(const host::Color& a, const host::Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

}  // namespace art
