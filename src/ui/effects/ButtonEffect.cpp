/*
 * Eases the node's scale on pointer enter, exit and disable, first killing the node's running
 * tweens so that two never compete.
 */
#include "ui/effects/ButtonEffect.h"

#include "host/scene/Node.h"
#include "host/tween/NodeTweens.h"
#include "host/tween/TweenSystem.h"

void ButtonEffect::OnPointerEnter() {
    ScaleTo(kHoverScale);
}

void ButtonEffect::OnPointerExit() {
    ScaleTo(1.0f);
}

void ButtonEffect::OnDisable() {
    ScaleTo(1.0f);
}

void ButtonEffect::ScaleTo(float scale) {
    host::KillTweens(GetNode());
    host::ScaleTo(GetNode(), scale, TIME);
}
