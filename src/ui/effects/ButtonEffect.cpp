#include "ui/effects/ButtonEffect.h"

#include "host/Node.h"
#include "host/NodeTweens.h"
#include "host/TweenSystem.h"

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
