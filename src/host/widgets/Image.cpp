/*
 * Works out the rectangle a picture is drawn in and the part of it that a fill shows. The fill
 * amount is clamped when it is set, so the strip and the pie can rely on a value from 0 to 1.
 */
#include "host/widgets/Image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "host/core/UnitInterval.h"
#include "host/scene/Node.h"

namespace host {

namespace {

// Direction of the origin edge's middle, in degrees counter-clockwise from +x.
float OriginDegrees(ImageFillOrigin origin) {
    switch (origin) {
        case ImageFillOrigin::Right:
            return 0.0f;
        case ImageFillOrigin::Top:
            return 90.0f;
        case ImageFillOrigin::Left:
            return 180.0f;
        case ImageFillOrigin::Bottom:
            return 270.0f;
    }
    return 90.0f;
}

// The point of `area`'s edge in the direction `degrees` from its centre, the direction taken
// in the unit square mapped onto the rectangle.
Vector2 EdgePoint(const Rect& area, double degrees) {
    const double radians = degrees * 3.14159265358979323846 / 180.0;
    const double dx = std::cos(radians);
    const double dy = std::sin(radians);
    // Stretches the direction until its larger component is 1, which puts it on the square's edge:
    // at 45° both components are about 0.707, so the reach is about 1.414 and the point is a
    // corner.
    const double reach = 1.0 / std::max(std::abs(dx), std::abs(dy));
    const Vector2 centre = area.Center();
    return {centre.x + static_cast<float>(dx * reach) * area.width * 0.5f,
            centre.y + static_cast<float>(dy * reach) * area.height * 0.5f};
}

}  // namespace

void Image::SetFillAmount(float amount) {
    fillAmount_ = UnitInterval::Clamp(amount);
}

Rect Image::DrawRect(Vector2 pictureSize) const {
    const Rect local = GetNode().LocalRect();
    return preserveAspect_ ? FitPreservingAspect(local, pictureSize) : local;
}

Rect Image::FitPreservingAspect(const Rect& area, Vector2 pictureSize) {
    // The negated comparisons also catch not-a-number, which a plain test for <= 0 would let
    // through.
    if (!(pictureSize.x > 0.0f) || !(pictureSize.y > 0.0f)) return area;
    // The tighter side decides: a 100 by 100 picture in a 200 by 100 area gets scale 1 and leaves
    // 50 free on either side.
    const float scale = std::min(area.width / pictureSize.x, area.height / pictureSize.y);
    const Vector2 size = pictureSize * std::max(scale, 0.0f);
    const Vector2 centre = area.Center();
    return {centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y};
}

Rect Image::FillRect(const Rect& drawn) const {
    if (fillMethod_ != ImageFillMethod::Horizontal) return drawn;
    const float width = drawn.width * fillAmount_;
    const bool fromRight = fillOrigin_ == ImageFillOrigin::Right;
    // A quarter of a width of 200 is a strip of 50; from the right it starts 150 past the left
    // edge.
    const float left = fromRight ? drawn.x + drawn.width - width : drawn.x;
    return {left, drawn.y, width, drawn.height};
}

std::vector<Vector2> Image::RadialFillPolygon(const Rect& drawn) const {
    std::vector<Vector2> fan;
    if (fillMethod_ != ImageFillMethod::Radial360 || fillAmount_ <= 0.0f) return fan;
    const double start = OriginDegrees(fillOrigin_);
    const double sweep = 360.0 * fillAmount_;
    // Angles grow counter-clockwise, so a clockwise pie subtracts its travel.
    const double sign = fillClockwise_ ? -1.0 : 1.0;
    fan.push_back(drawn.Center());
    fan.push_back(EdgePoint(drawn, start));
    // The corners lie at 45° + k·90°; the first one ahead is 45° from the edge's middle.
    for (double travelled = 45.0; travelled < sweep; travelled += 90.0)
        fan.push_back(EdgePoint(drawn, start + sign * travelled));
    // The loop stops short of the sweep, so an end that falls on a corner is added once, here. A
    // quarter from the top, clockwise, gives points at 90°, 45° and 0°.
    fan.push_back(EdgePoint(drawn, start + sign * sweep));
    return fan;
}

}  // namespace host
