/*
 * Plays the one animation a subclass builds for each show or hide. Every start passes through
 * Replace, which kills the previous tween and keeps the new one in current_, so delay, curve and
 * completion are set on the stored tween. HideEffect deactivates the node itself when there is no
 * tween to wait for.
 */
#include "ui/effects/BaseEffect.h"

#include <utility>

#include "helper/CustomRandom.h"
#include "host/scene/Node.h"

void BaseEffect::ShowEffect() {
    if (!_isInitalizeEffect) {
        _isInitalizeEffect = true;
        OnInitEffect();
    }
    isShow_ = true;
    if (!GetNode().ActiveSelf()) GetNode().SetActive(true);
    float delay = _delay;
    if (_randomDelay) delay += Helper::CustomRandom::Range(0.1f, 0.5f);
    Replace(OnShowEffect()).SetDelay(delay).SetEase(_showEase);
}

void BaseEffect::HideEffect(bool instantly) {
    isShow_ = false;
    if (instantly) {
        current_.Kill();
        GetNode().SetActive(false);
        return;
    }
    host::Tween& tween = Replace(OnHideEffect());
    if (!tween.IsActive()) {
        GetNode().SetActive(false);
        return;
    }
    // Held weakly, as the node may be gone by the time the tween completes.
    host::Weak<host::Node> node(&GetNode());
    tween.SetEase(_hideEase).OnComplete([node] {
        if (host::Node* target = node.Get()) target->SetActive(false);
    });
}

host::Tween BaseEffect::CustomHideEffect() {
    return Replace(OnHideEffect()).SetEase(_hideEase);
}

void BaseEffect::OnDisable() {
    isShow_ = false;
    BaseView::OnDisable();
}

host::Tween& BaseEffect::Replace(host::Tween tween) {
    current_.Kill();
    current_ = std::move(tween);
    return current_;
}
