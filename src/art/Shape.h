#pragma once

#include <utility>
#include <variant>
#include <vector>

#include "art/ArtBox.h"
#include "art/ArtPoint.h"

namespace art {

// A filled 2D shape described by its signed distance (negative inside, in logical pixels), which
// gives anti-aliased coverage at any scale. Angles are radians, clockwise on screen from +x.
class Shape {
  public:
    enum class Cap { Butt, Square, Round };

    static Shape Circle(ArtPoint centre, float radius);
    static Shape Box(const ArtBox& box, float cornerRadius = 0.0f);
    static Shape Line(ArtPoint from, ArtPoint to, float width, Cap cap = Cap::Butt);
    // A closed polygon; overlapping parts follow the even-odd rule.
    static Shape Polygon(std::vector<ArtPoint> points);
    // A stroke of `width` along the circle from `startAngle` clockwise to `endAngle`, round caps.
    static Shape Arc(ArtPoint centre, float radius, float startAngle, float endAngle, float width);
    // A regular star with `points` tips, the first pointing in direction `tipAngle` (default:
    // straight up).
    static Shape Star(ArtPoint centre, float outerRadius, float innerRadius, int points = 5,
                      float tipAngle = -1.5707964f);

    // The band of `width` centred on this shape's edge (a ring from a circle, a frame from a
    // box). Outlining an outline only changes the band's width.
    Shape Outline(float width) const;
    // This shape grown outwards by `amount` (shrunk when negative); corners round off.
    Shape Grown(float amount) const;

    float Distance(ArtPoint p) const;
    // A box holding every point with a distance below zero.
    ArtBox Bounds() const;

  private:
    struct CircleData {
        ArtPoint centre;
        float radius;
    };
    struct BoxData {
        ArtPoint centre;
        ArtPoint half;
        float radius;
    };
    // A rotated rectangle around a segment; round caps make it a capsule.
    struct LineData {
        ArtPoint centre;
        ArtPoint axis;
        float halfLength;
        float halfWidth;
        bool round;
    };
    // The corners live in points_, which keeps the variant's alternatives trivially copyable.
    struct PolygonData {};
    struct ArcData {
        ArtPoint centre;
        float radius;
        float start;
        float sweep;
        float halfWidth;
    };
    using Data = std::variant<CircleData, BoxData, LineData, PolygonData, ArcData>;

    explicit Shape(Data data) : data_(data) {}
    float BaseDistance(ArtPoint p) const;
    ArtBox BaseBounds() const;

    Data data_;
    std::vector<ArtPoint> points_;
    // Distance = ((base - preGrow) as a band of outlineHalfWidth, when >= 0) - grow.
    float preGrow_ = 0.0f;
    float outlineHalfWidth_ = -1.0f;
    float grow_ = 0.0f;
};

}  // namespace art
