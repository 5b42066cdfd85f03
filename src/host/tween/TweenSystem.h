#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "host/scene/SceneSystem.h"
#include "host/tween/Tween.h"
#include "host/tween/TweenTrack.h"

namespace host {

class Clock;
class Component;
class Node;
class Scene;
class TweenState;
class Trackable;

// Runs the tweens of one scene, once per frame in the systems phase (after routines, before
// LateUpdate), in the order they were made. Every tween has a target, the node or component it
// animates, by which it can be completed or killed; a tween whose target has been freed is
// dropped silently. The tween functions (NodeTweens.h, ...) find the system through the node's
// scene and add it there on first use.
class TweenSystem : public SceneSystem {
  public:
    explicit TweenSystem(const Clock& clock, uint32_t seed = 0);
    // Drops every tween left, silently: the scene's objects are gone by now.
    ~TweenSystem() override;
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    // The scene's tween system, added on first use.
    static TweenSystem& Of(Scene& scene);
    // The system of the node's scene; null for a node outside any scene.
    static TweenSystem* Of(const Node& node);
    // Starts a tween of `track` on `target` in the scene of `host` (usually the target itself or
    // the component's node); an empty handle when `host` is outside any scene.
    static Tween Start(const Node& host, const Trackable& target, std::unique_ptr<TweenTrack> track,
                       float duration);

    // A tween of `track` lasting `duration` seconds per loop, with default options.
    Tween Start(const Trackable& target, std::unique_ptr<TweenTrack> track, float duration);

    // Completes (or kills) the target's tweens that exist now, in the order they were made;
    // tweens their callbacks start are left running. Gives how many there were.
    int Complete(const Trackable& target);
    int Kill(const Trackable& target, bool complete = false);
    // The same for every tween of the scene.
    int KillAll(bool complete = false);

    bool IsTweening(const Trackable& target) const;
    // Tweens that have neither completed nor been killed.
    std::size_t ActiveCount() const;

    // Seeds for shakes made without one; the sequence restarts with SetSeed.
    uint32_t NextSeed();
    void SetSeed(uint32_t seed) { seed_ = seed; }

    void OnFrame(Scene& scene) override;

  private:
    template <class Visit>
    int ForEachOf(const Trackable* target, Visit visit);
    void Compact();

    const Clock& clock_;
    uint32_t seed_;
    std::vector<std::shared_ptr<TweenState>> tweens_;  // in making order
};

// Completes or kills the tweens of a node or of a component (not those of its node); nothing
// happens outside a scene. Give how many there were.
int CompleteTweens(const Node& target);
int CompleteTweens(const Component& target);
int KillTweens(const Node& target, bool complete = false);
int KillTweens(const Component& target, bool complete = false);

}  // namespace host
