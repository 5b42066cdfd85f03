/*
 * Supplies the fades of a canvas group as tweens that BaseEffect runs. TakeOwnGroup reads the
 * group and its resting alpha at Awake, or else at the first show, before OnShowEffect sets the
 * alpha to 0. Hiding takes half of Time(), so 0.5 seconds to show means 0.25 to hide.
 */
#include "ui/effects/FadeShowCanvasGroupEffect.h"

#include "base/xDebug.h"
#include "host/scene/Node.h"
#include "host/tween/GraphicTweens.h"

namespace {

constexpr float kHiddenAlpha = 0.5f;

}  // namespace

void FadeShowCanvasGroupEffect::SetCanvasGroup(host::CanvasGroup* group, float beginAlpha) {
    _canvasGroup = group;
    _beginAlpha = beginAlpha;
    setUp_ = true;
}

void FadeShowCanvasGroupEffect::TakeOwnGroup() {
    if (setUp_) return;
    host::CanvasGroup* group = GetNode().GetComponent<host::CanvasGroup>();
    // setUp_ stays false here, so the first show looks for a group again.
    if (!group) return;
    SetCanvasGroup(group, group->Alpha());
}

host::CanvasGroup* FadeShowCanvasGroupEffect::Group() const {
    host::CanvasGroup* group = _canvasGroup.Get();
    if (!group)
        Quorin::xDebug::LogWarning("FadeShowCanvasGroupEffect: no canvas group on " +
                                   GetNode().Path());
    return group;
}

host::Tween FadeShowCanvasGroupEffect::OnShowEffect() {
    host::CanvasGroup* group = Group();
    if (!group) return {};
    group->SetAlpha(0.0f);
    return host::FadeTo(*group, _beginAlpha, Time());
}

host::Tween FadeShowCanvasGroupEffect::OnHideEffect() {
    host::CanvasGroup* group = Group();
    // With an empty tween HideEffect deactivates the node at once.
    if (!group) return {};
    return host::FadeTo(*group, kHiddenAlpha, Time() / 2.0f);
}
