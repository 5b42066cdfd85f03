/*
 * Turns each kind of shape into a signed distance and a bounding box. The factories normalise
 * their input into one variant alternative, with polygon corners kept beside it in points_.
 * Distance and Bounds visit that alternative for the plain shape, then apply the growth and
 * outline settings on top. Outline and Grown return changed copies, so their call order shapes the
 * result while the original stays as it was.
 */
#include "art/Shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace art {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// Distance to a box of half-size `half` centred on the origin, for a point in its frame.
float BoxDistance(ArtPoint local, ArtPoint half) {
    // Each value is how far the point lies past that pair of sides, negative when within them. For
    // half (10, 5), the point (13, 9) gives (3, 4) and distance 5, while (8, 0) gives (-2, -5) and
    // distance -2, the nearest side.
    const float qx = std::abs(local.x) - half.x;
    const float qy = std::abs(local.y) - half.y;
    const float outside = ArtPoint(std::max(qx, 0.0f), std::max(qy, 0.0f)).Length();
    return outside + std::min(std::max(qx, qy), 0.0f);
}

float PolygonDistance(const std::vector<ArtPoint>& v, ArtPoint p) {
    // No corners means nothing is inside, so the point counts as very far away.
    if (v.empty()) return 1e9f;
    // Works with squared lengths and takes one root at the end.
    float best = (p - v[0]).Dot(p - v[0]);
    float sign = 1.0f;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        const ArtPoint edge = v[j] - v[i];
        const ArtPoint w = p - v[i];
        // Finds the nearest point on the edge, clamped to its ends. The lower limit avoids
        // dividing by zero when two neighbouring corners coincide; the edge then acts as a single
        // point.
        const float along = std::clamp(w.Dot(edge) / std::max(edge.Dot(edge), 1e-12f), 0.0f, 1.0f);
        const ArtPoint gap = w - edge * along;
        best = std::min(best, gap.Dot(gap));
        // Crossing count of a ray towards +x decides inside (even-odd).
        const bool above = p.y >= v[i].y;
        // One comparison includes equality and the other does not, so a corner level with the
        // point is not counted for both edges that pass through it.
        const bool below = p.y < v[j].y;
        const bool left = edge.x * w.y > edge.y * w.x;
        if ((above && below && left) || (!above && !below && !left)) sign = -sign;
    }
    return sign * std::sqrt(best);
}

}  // namespace

Shape Shape::Circle(ArtPoint centre, float radius) {
    return Shape(CircleData{centre, radius});
}

Shape Shape::Box(const ArtBox& box, float cornerRadius) {
    const ArtPoint half{box.Width() * 0.5f, box.Height() * 0.5f};
    // A radius above half the shorter side would turn the inner box inside out. A 10 by 4 box
    // asked for radius 5 gets 2 and has semicircular ends.
    const float radius = std::clamp(cornerRadius, 0.0f, std::min(half.x, half.y));
    return Shape(BoxData{box.Centre(), half, radius});
}

Shape Shape::Line(ArtPoint from, ArtPoint to, float width, Cap cap) {
    const ArtPoint delta = to - from;
    const float length = delta.Length();
    // Coinciding ends have no direction, so the x axis stands in and no division by zero occurs.
    const ArtPoint axis = length > 0.0f ? delta * (1.0f / length) : ArtPoint{1.0f, 0.0f};
    const float halfWidth = width * 0.5f;
    // Only square caps lengthen the rectangle: length 10 and width 4 give a half length of 7.
    // Round caps are added in the distance instead.
    const float extension = cap == Cap::Square ? halfWidth : 0.0f;
    return Shape(LineData{(from + to) * 0.5f, axis, length * 0.5f + extension, halfWidth,
                          cap == Cap::Round});
}

Shape Shape::Polygon(std::vector<ArtPoint> points) {
    Shape shape(PolygonData{});
    shape.points_ = std::move(points);
    return shape;
}

Shape Shape::Arc(ArtPoint centre, float radius, float startAngle, float endAngle, float width) {
    // The end does not wrap round: an end below the start gives sweep 0, a round dot. To cross the
    // +x direction, pass an end beyond a full turn, such as 1.5 pi to 2.5 pi.
    const float sweep = std::clamp(endAngle - startAngle, 0.0f, kTwoPi);
    return Shape(ArcData{centre, radius, startAngle, sweep, width * 0.5f});
}

Shape Shape::Star(ArtPoint centre, float outerRadius, float innerRadius, int points,
                  float tipAngle) {
    std::vector<ArtPoint> corners;
    // Tips and notches alternate, so five points make ten corners 36 degrees apart, with tips at
    // the even ones.
    const int count = std::max(points, 2) * 2;
    for (int i = 0; i < count; ++i) {
        const float angle = tipAngle + kTwoPi * static_cast<float>(i) / static_cast<float>(count);
        corners.push_back(ArtPoint::Polar(centre, i % 2 == 0 ? outerRadius : innerRadius, angle));
    }
    return Polygon(std::move(corners));
}

Shape Shape::Outline(float width) const {
    Shape result = *this;
    // A negative half width means no outline yet. A circle of radius 10 grown by 2 and then
    // outlined by 1 gives a band from 11.5 to 12.5. On a second outline grow_ belongs to the band
    // and must stay.
    if (result.outlineHalfWidth_ < 0.0f) {
        // Growth so far moves the edge that the band follows.
        result.preGrow_ = result.grow_;
        result.grow_ = 0.0f;
    }
    result.outlineHalfWidth_ = width * 0.5f;
    return result;
}

Shape Shape::Grown(float amount) const {
    Shape result = *this;
    // Amounts add up. Once outlined, growth widens the band on both sides: by 1, 11.5 to 12.5
    // becomes 10.5 to 13.5.
    result.grow_ += amount;
    return result;
}

float Shape::Distance(ArtPoint p) const {
    // The order must match Outline: move the edge, fold both sides into a band, then grow the
    // band.
    float d = BaseDistance(p) - preGrow_;
    if (outlineHalfWidth_ >= 0.0f) d = std::abs(d) - outlineHalfWidth_;
    return d - grow_;
}

ArtBox Shape::Bounds() const {
    // Negative values count as zero, so a shrunk shape keeps a box larger than it needs but never
    // too small.
    const float margin =
        std::max(preGrow_, 0.0f) + std::max(outlineHalfWidth_, 0.0f) + std::max(grow_, 0.0f);
    return BaseBounds().Grown(margin);
}

float Shape::BaseDistance(ArtPoint p) const {
    struct Visitor {
        ArtPoint p;
        const std::vector<ArtPoint>& points;
        float operator()(const CircleData& c) const { return (p - c.centre).Length() - c.radius; }
        float operator()(const BoxData& b) const {
            // Measures to a box smaller by the radius, then subtracts the radius, which rounds the
            // corners.
            const ArtPoint inner{b.half.x - b.radius, b.half.y - b.radius};
            return BoxDistance(p - b.centre, inner) - b.radius;
        }
        float operator()(const LineData& l) const {
            const ArtPoint rel = p - l.centre;
            // Turns the point into the line's frame, x along and y across. The sign of y does not
            // matter, as both branches treat the sides alike.
            const ArtPoint local{rel.Dot(l.axis), rel.Cross(l.axis)};
            if (!l.round) return BoxDistance(local, {l.halfLength, l.halfWidth});
            const float along = std::clamp(local.x, -l.halfLength, l.halfLength);
            return ArtPoint(local.x - along, local.y).Length() - l.halfWidth;
        }
        float operator()(const PolygonData&) const { return PolygonDistance(points, p); }
        float operator()(const ArcData& a) const {
            const ArtPoint rel = p - a.centre;
            float angle = std::atan2(rel.y, rel.x) - a.start;
            // Brings the angle into one turn from the start. Straight up is -0.5 pi; with a start
            // of 1.05 pi that is -1.55 pi, which becomes 0.45 pi.
            angle -= kTwoPi * std::floor(angle / kTwoPi);
            if (angle <= a.sweep) return std::abs(rel.Length() - a.radius) - a.halfWidth;
            // Past the sweep the nearest part is one of the two ends, and measuring to these
            // points makes the caps round.
            const ArtPoint first = ArtPoint::Polar(a.centre, a.radius, a.start);
            const ArtPoint last = ArtPoint::Polar(a.centre, a.radius, a.start + a.sweep);
            return std::min((p - first).Length(), (p - last).Length()) - a.halfWidth;
        }
    };
    return std::visit(Visitor{p, points_}, data_);
}

ArtBox Shape::BaseBounds() const {
    struct Visitor {
        const std::vector<ArtPoint>& points;
        ArtBox operator()(const CircleData& c) const {
            return ArtBox::Around(c.centre, c.radius, c.radius);
        }
        ArtBox operator()(const BoxData& b) const {
            return ArtBox::Around(b.centre, b.half.x, b.half.y);
        }
        ArtBox operator()(const LineData& l) const {
            // Projects the rotated rectangle on each axis: axis (0.6, 0.8), half length 10 and
            // half width 2 give 7.6 by 9.2.
            const float ex = std::abs(l.axis.x) * l.halfLength + std::abs(l.axis.y) * l.halfWidth;
            const float ey = std::abs(l.axis.y) * l.halfLength + std::abs(l.axis.x) * l.halfWidth;
            const float cap = l.round ? l.halfWidth : 0.0f;
            return ArtBox::Around(l.centre, ex + cap, ey + cap);
        }
        ArtBox operator()(const PolygonData&) const {
            if (points.empty()) return {};
            ArtBox box{points[0], points[0]};
            for (const ArtPoint& q : points)
                box = box.United({q, q});
            return box;
        }
        ArtBox operator()(const ArcData& a) const {
            // Uses the whole circle whatever the sweep, so a short arc gets a roomy box.
            const float r = a.radius + a.halfWidth;
            return ArtBox::Around(a.centre, r, r);
        }
    };
    return std::visit(Visitor{points_}, data_);
}

}  // namespace art
