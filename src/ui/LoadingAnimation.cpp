/*
 * Keeps the dots as weak references and drives them with one routine, held in popping_. Enabling
 * the node, Show and SetDots lead to Begin, which ends the running routine before it starts
 * another, so two never pop dots at once. Stagger sets the opening sizes, then PopDots takes over.
 */
#include "ui/LoadingAnimation.h"

#include "host/scene/Awaitables.h"
#include "host/scene/Node.h"
#include "host/tween/Ease.h"
#include "host/tween/NodeTweens.h"
#include "host/tween/TweenSystem.h"

void LoadingAnimation::SetDots(const std::vector<host::Node*>& dots) {
    loadingDot_.clear();
    for (host::Node* dot : dots)
        loadingDot_.emplace_back(dot);
    _loadingCount = 0;
    // A routine running over the old dots would read the new list from its middle.
    if (IsActiveAndEnabled()) Begin();
}

void LoadingAnimation::Show() {
    if (!GetNode().ActiveSelf()) {
        GetNode().SetActive(true);  // starts through OnEnable
        return;
    }
    Begin();
}

void LoadingAnimation::OnDisable() {
    StopRoutine(popping_);
    popping_ = {};
}

void LoadingAnimation::Begin() {
    StopRoutine(popping_);
    popping_ = {};
    if (loadingDot_.empty()) return;
    Stagger();
    popping_ = StartRoutine(PopDots());
}

void LoadingAnimation::Stagger() {
    const float count = static_cast<float>(loadingDot_.size());
    for (std::size_t i = 0; i < loadingDot_.size(); ++i) {
        host::Node* dot = loadingDot_[i].Get();
        if (dot == nullptr) continue;
        // With three dots the shares are 0, 1/3 and 2/3: sizes 0.2, 0.47 and 0.73, shrinking for
        // 0, 0.33 and 0.67 of dotAnimTime_.
        const float share = static_cast<float>(i) / count;
        host::KillTweens(*dot);
        const float scale = kRestScale + (1.0f - kRestScale) * share;
        dot->SetLocalScale({scale, scale});
        host::ScaleTo(*dot, kRestScale, dotAnimTime_ * share)
            .SetEase(host::Ease::InSine)
            .SetTimeMode(host::TimeMode::Unscaled);
    }
}

host::Routine LoadingAnimation::PopDots() {
    while (!loadingDot_.empty()) {
        if (_loadingCount < 0 || static_cast<std::size_t>(_loadingCount) >= loadingDot_.size())
            _loadingCount = 0;
        // A weak copy, because the dot may be freed during the wait below; it is read again
        // afterwards for that reason.
        host::Weak<host::Node> dot = loadingDot_[static_cast<std::size_t>(_loadingCount)];
        if (host::Node* popped = dot.Get()) {
            // With three dots and the default times a dot pops again after 0.6 s, while its 1 s
            // shrink is still running and would pull it down again.
            host::KillTweens(*popped);
            popped->SetLocalScale({1.0f, 1.0f});
        }
        co_await host::WaitSeconds(dotAnimDistanceTime_);
        if (host::Node* popped = dot.Get())
            host::ScaleTo(*popped, kRestScale, dotAnimTime_).SetEase(host::Ease::InSine);
        _loadingCount = (_loadingCount + 1) % static_cast<int>(loadingDot_.size());
    }
}
