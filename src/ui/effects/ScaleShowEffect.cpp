/*
 * Builds the scale tweens from and to zero that BaseEffect runs.
 */
#include "ui/effects/ScaleShowEffect.h"

#include "host/scene/Node.h"
#include "host/tween/NodeTweens.h"

void ScaleShowEffect::SetToValue(host::Vector2 scale) {
    _toValue = scale;
    toValueSet_ = true;
}

void ScaleShowEffect::Awake() {
    // Read at Awake because the first OnShowEffect sets the scale to zero, which would then be
    // taken for the resting one.
    if (!toValueSet_) _toValue = GetNode().LocalScale();
}

host::Tween ScaleShowEffect::OnShowEffect() {
    GetNode().SetLocalScale({0.0f, 0.0f});
    return host::ScaleTo(GetNode(), _toValue, Time());
}

host::Tween ScaleShowEffect::OnHideEffect() {
    return host::ScaleTo(GetNode(), 0.0f, Time() / 2.0f);
}
