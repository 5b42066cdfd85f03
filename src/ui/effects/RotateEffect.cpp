/*
 * Builds the turns between the rest rotation and the one `_offset` degrees below it.
 */
#include "ui/effects/RotateEffect.h"

#include "host/scene/Node.h"
#include "host/tween/NodeTweens.h"

void RotateEffect::OnInitEffect() {
    // Has to be read before OnShowEffect turns the node away from its rest.
    _rotateTo = GetNode().LocalRotation();
}

host::Tween RotateEffect::OnShowEffect() {
    // A rest of 0 and an offset of 50 start the turn at -50.
    GetNode().SetLocalRotation(_rotateTo - _offset);
    return host::LocalRotateTo(GetNode(), _rotateTo, Time(), host::RotateMode::Beyond360);
}

host::Tween RotateEffect::OnHideEffect() {
    return host::LocalRotateTo(GetNode(), _rotateTo - _offset, Time() / 2.0f,
                               host::RotateMode::Beyond360);
}
