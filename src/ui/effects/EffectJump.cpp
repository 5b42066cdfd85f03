/*
 * Drives an endless yoyo scale tween from enable to disable.
 */
#include "ui/effects/EffectJump.h"

#include "helper/CustomRandom.h"
#include "host/scene/Node.h"
#include "host/tween/NodeTweens.h"

void EffectJump::OnEnable() {
    // Read before the pulse starts, so that OnDisable restores the resting scale and not one from
    // mid-pulse.
    _rootScale = GetNode().LocalScale();
    pulse_.Kill();
    pulse_ = host::ScaleTo(GetNode(), _scale, kPulseSeconds)
                 .SetEase(host::Ease::InQuad)
                 .SetLoops(-1, host::LoopType::Yoyo)
                 .SetDelay(delay + Helper::CustomRandom::Range(0.0f, 1.0f));
}

void EffectJump::OnDisable() {
    pulse_.Kill();
    GetNode().SetLocalScale(_rootScale);
}
