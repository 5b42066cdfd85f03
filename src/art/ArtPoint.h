#pragma once

#include <cmath>

namespace art {

// A point or direction in picture coordinates: logical pixels from the top-left corner, x to
// the right and y down (the row order of host::PixelImage).
struct ArtPoint {
    float x = 0.0f;
    float y = 0.0f;

    constexpr ArtPoint() = default;
    constexpr ArtPoint(float xValue, float yValue) : x(xValue), y(yValue) {}

    constexpr ArtPoint operator+(ArtPoint o) const { return {x + o.x, y + o.y}; }
    constexpr ArtPoint operator-(ArtPoint o) const { return {x - o.x, y - o.y}; }
    constexpr ArtPoint operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const ArtPoint&) const = default;

    constexpr float Dot(ArtPoint o) const { return x * o.x + y * o.y; }
    // The z component of the 3D cross product: positive when o turns clockwise on screen.
    constexpr float Cross(ArtPoint o) const { return x * o.y - y * o.x; }
    float Length() const { return std::sqrt(x * x + y * y); }

    // The point at `radius` from `centre` in direction `angle` (radians, clockwise from +x).
    static ArtPoint Polar(ArtPoint centre, float radius, float angle) {
        return {centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
    }
};

}  // namespace art
