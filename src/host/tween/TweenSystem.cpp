/*
 * Holds a scene's tweens in a list, advances them each frame, and completes or kills them by
 * target. Start appends a state and gives back a handle sharing it; OnFrame passes each older
 * tween its scaled or unscaled frame time. Tweens ended between frames stay in the list, marked
 * done, until the Compact at the end of OnFrame, so the loops and counts here skip done ones.
 */
#include "host/tween/TweenSystem.h"

#include <algorithm>
#include <utility>

#include "host/scene/Clock.h"
#include "host/scene/Component.h"
#include "host/scene/Node.h"
#include "host/scene/Scene.h"
#include "host/tween/TweenState.h"

namespace host {

TweenSystem::TweenSystem(const Clock& clock, uint32_t seed) : clock_(clock), seed_(seed) {}

TweenSystem::~TweenSystem() {
    // Handles may still share these states after the system is gone; dropping makes them read as
    // done and frees the track and callbacks.
    for (const auto& tween : tweens_)
        tween->Drop();
}

TweenSystem& TweenSystem::Of(Scene& scene) {
    if (auto* system = scene.GetSystem<TweenSystem>()) return *system;
    return scene.AddSystem<TweenSystem>(scene.GetClock());
}

TweenSystem* TweenSystem::Of(const Node& node) {
    Scene* scene = node.GetScene();
    return scene ? &Of(*scene) : nullptr;
}

Tween TweenSystem::Start(const Node& host, const Trackable& target,
                         std::unique_ptr<TweenTrack> track, float duration) {
    TweenSystem* system = Of(host);
    return system ? system->Start(target, std::move(track), duration) : Tween{};
}

Tween TweenSystem::Start(const Trackable& target, std::unique_ptr<TweenTrack> track,
                         float duration) {
    // The frame number stored here lets OnFrame pass over the tween until a later frame, so
    // options chained after this call are set before any time counts.
    auto state =
        std::make_shared<TweenState>(std::move(track), duration, target, clock_.FrameCount());
    tweens_.push_back(state);
    return Tween(std::move(state));
}

// Runs `visit` on each unfinished tween of `target`, or on all unfinished ones when it is null,
// and gives the number matched.
template <class Visit>
int TweenSystem::ForEachOf(const Trackable* target, Visit visit) {
    // A snapshot: callbacks may start tweens (and grow the list) while it runs.
    std::vector<std::shared_ptr<TweenState>> matching;
    for (const auto& tween : tweens_) {
        if (!tween->IsDone() && (!target || tween->IsTarget(*target))) matching.push_back(tween);
    }
    // A callback may end a tween further on in the snapshot. Its own Complete or Kill then returns
    // early, but it still counts in the result.
    for (const auto& tween : matching)
        visit(*tween);
    return static_cast<int>(matching.size());
}

int TweenSystem::Complete(const Trackable& target) {
    return ForEachOf(&target, [](TweenState& tween) { tween.Complete(); });
}

int TweenSystem::Kill(const Trackable& target, bool complete) {
    if (complete) return Complete(target);
    return ForEachOf(&target, [](TweenState& tween) { tween.Kill(); });
}

int TweenSystem::KillAll(bool complete) {
    return ForEachOf(nullptr, [complete](TweenState& tween) {
        if (complete) {
            tween.Complete();
        } else {
            tween.Kill();
        }
    });
}

bool TweenSystem::IsTweening(const Trackable& target) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&target](const auto& tween) {
        return !tween->IsDone() && tween->IsTarget(target);
    });
}

std::size_t TweenSystem::ActiveCount() const {
    return static_cast<std::size_t>(std::count_if(
        tweens_.begin(), tweens_.end(), [](const auto& tween) { return !tween->IsDone(); }));
}

uint32_t TweenSystem::NextSeed() {
    // A 32-bit linear congruential step: cheap, and every seed follows from the last.
    seed_ = seed_ * 1664525u + 1013904223u;
    return seed_;
}

void TweenSystem::OnFrame(Scene& /*scene*/) {
    const int64_t frame = clock_.FrameCount();
    // Indexes, and a copy of each pointer: callbacks may start tweens, which grows the list.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The copy keeps the state alive and the pointer valid if a callback makes the list
        // reallocate; a reference into the list would dangle.
        std::shared_ptr<TweenState> tween = tweens_[i];
        if (tween->IsDone() || tween->CreatedFrame() >= frame) continue;
        // Advance does not check the target itself, so this has to come first: the track's setter
        // could otherwise write into freed objects.
        if (!tween->IsTargetAlive()) {
            tween->Drop();
            continue;
        }
        const bool unscaled = tween->GetTimeMode() == TimeMode::Unscaled;
        tween->Advance(unscaled ? clock_.UnscaledDelta() : clock_.Delta());
    }
    // Erasing waits until the loop is over, since removing entries earlier would shift the indexes
    // and skip tweens.
    Compact();
}

void TweenSystem::Compact() {
    std::erase_if(tweens_, [](const auto& tween) { return tween->IsDone(); });
}

int CompleteTweens(const Node& target) {
    TweenSystem* system = TweenSystem::Of(target);
    return system ? system->Complete(target) : 0;
}

// The node only serves to find the system. Matching is by the component's own address, so tweens
// started with the node as target are left running.
int CompleteTweens(const Component& target) {
    TweenSystem* system = TweenSystem::Of(target.GetNode());
    return system ? system->Complete(target) : 0;
}

int KillTweens(const Node& target, bool complete) {
    TweenSystem* system = TweenSystem::Of(target);
    return system ? system->Kill(target, complete) : 0;
}

int KillTweens(const Component& target, bool complete) {
    TweenSystem* system = TweenSystem::Of(target.GetNode());
    return system ? system->Kill(target, complete) : 0;
}

}  // namespace host
