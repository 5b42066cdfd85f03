/*
 * Clamps the colour and tint when they are set and combines them when the draw colour is asked
 * for. The groups' alpha is looked up on each call, so a fading group needs no update here.
 */
#include "host/widgets/Graphic.h"

#include "host/core/UnitInterval.h"
#include "host/widgets/CanvasGroup.h"
#include "host/widgets/RaycastFilter.h"

namespace host {

Color Graphic::Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

Color Graphic::Clamped(Color color) {
    return {UnitInterval::Clamp(color.r), UnitInterval::Clamp(color.g),
            UnitInterval::Clamp(color.b), UnitInterval::Clamp(color.a)};
}

void Graphic::SetColor(Color color) {
    color_ = Clamped(color);
}

void Graphic::SetAlpha(float alpha) {
    color_.a = UnitInterval::Clamp(alpha);
}

void Graphic::SetTint(Color tint) {
    tint_ = Clamped(tint);
}

float Graphic::InheritedAlpha() const {
    return CanvasGroup::GroupAlpha(GetNode());
}

Color Graphic::DrawColor() const {
    Color drawn = Multiply(color_, tint_);
    drawn.a *= InheritedAlpha();
    return drawn;
}

bool Graphic::HitTest(Vector2 worldPoint) const {
    // The flag comes first, so a graphic that lets taps through skips the walk up the tree.
    return raycastTarget_ && RaycastFilter::Hits(*this, worldPoint);
}

}  // namespace host
