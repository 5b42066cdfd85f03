#pragma once

#include <functional>

#include "host/core/Weak.h"
#include "host/scene/Routine.h"
#include "host/scene/RoutineHandle.h"

namespace host {

class Clock;
class Node;
class Scene;

// Behaviour attached to a node (Node::AddComponent). The scene calls the lifecycle hooks:
// - Awake: once, when the component is in a scene: at once when added to a node of a scene,
//   or when its detached tree (a template's product) is attached; all components of an
//   attached tree are awake before any of them is enabled.
// - OnEnable / OnDisable: whenever it becomes / stops being "active and enabled": awake,
//   enabled, and its node active in the hierarchy. Changes spread through a subtree in
//   hierarchy order (a node's components in adding order, then its children in order).
// - Start: once, at the start of the first frame in which it is active and enabled, before
//   any Update of that frame. A component added during a frame starts in the next one.
// - Update / LateUpdate: every frame while active and enabled, after Start; LateUpdate runs
//   after routines and scene systems.
// - OnDestroy: once, when its node is freed at the end of the frame after Node::Destroy(), or
//   when the scene ends; OnDisable comes first when it was active and enabled. Once Destroy()
//   was asked, its node gets no more Start, Update, LateUpdate, pointer events or routine
//   resumptions.
// Hooks may change the hierarchy, activate, add and destroy nodes; the scene copes with it.
class Component : public Trackable {
  public:
    Component() = default;
    virtual ~Component() = default;

    Node& GetNode() const { return *node_; }
    // The scene of the node; valid from Awake on.
    Scene& GetScene() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Whether OnEnable has run and OnDisable has not run since.
    bool IsActiveAndEnabled() const { return live_; }
    bool HasStarted() const { return started_; }

  protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // The scene's clock.
    const Clock& Time() const;
    // Routines and delayed calls owned by this component's node (stopped when it is destroyed).
    RoutineHandle StartRoutine(Routine routine);
    RoutineHandle Delay(float seconds, std::function<void()> call,
                        TimeMode mode = TimeMode::Scaled);
    void StopRoutine(RoutineHandle handle);
    bool IsRoutineRunning(RoutineHandle handle) const;

  private:
    friend class Lifecycle;
    friend class Node;

    Node* node_ = nullptr;
    bool enabled_ = true;
    bool awake_ = false;
    bool started_ = false;
    bool live_ = false;
    bool destroyed_ = false;
};

}  // namespace host
