#pragma once

#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "host/core/Vector2.h"
#include "host/core/Weak.h"
#include "host/scene/Clock.h"
#include "host/scene/Input.h"
#include "host/scene/MainThreadQueue.h"
#include "host/scene/Node.h"
#include "host/scene/PointerRouter.h"
#include "host/scene/RoutineRunner.h"
#include "host/scene/SceneSystem.h"
#include "host/scene/Screen.h"
#include "host/scene/TaskRunner.h"

namespace host {

// The game world of one run: the node tree under a root covering the logical screen, and the
// clock, routine runner, worker tasks, main-thread queue, input, screen model and systems.
// Everything but the worker threads runs on the thread that calls Frame().
//
// Frame(delta), in order:
//   1. advance the clock; make pushed input current;
//   2. drain the main-thread queue (task results), then join the worker threads that have
//      finished, those whose result was just delivered included;
//   3. Start of components that are active and enabled and have not started;
//   4. route pointer events to pointer targets;
//   5. Update; 6. resume due routines and delayed calls; 7. systems; 8. LateUpdate;
//   9. free the nodes that were asked to Destroy() (and those destroyed meanwhile).
// When the scene is destroyed it stops and joins the worker threads, runs OnDisable and
// OnDestroy for every component (hierarchy order), stops every routine, frees the nodes,
// then the systems, and drops undelivered task results.
class Scene {
  public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The screen rectangle: 720 x 1280, pivot at its centre, world position (360, 640).
    Node& Root() const { return *root_; }
    // A node by its path below the root ("a/b/c").
    Node* Find(std::string_view path) const { return root_->Find(path); }

    Clock& GetClock() { return clock_; }
    const Clock& GetClock() const { return clock_; }
    RoutineRunner& Routines() { return routines_; }
    TaskRunner& Tasks() { return tasks_; }
    MainThreadQueue& MainThread() { return mainThread_; }
    Input& GetInput() { return input_; }
    const Input& GetInput() const { return input_; }
    Screen& GetScreen() { return screen_; }
    const Screen& GetScreen() const { return screen_; }
    const PointerRouter& Pointer() const { return pointer_; }

    // Runs one frame that lasted `unscaledDelta` seconds of real time.
    void Frame(float unscaledDelta);

    // The node a tap at this world point would hit now.
    Node* HitTest(Vector2 point) const { return PointerRouter::HitTest(*root_, point); }

    template <class T, class... Args>
    T& AddSystem(Args&&... args);
    template <class T>
    T* GetSystem() const;

  private:
    friend class Node;

    void QueueDestroy(Node& node) { pendingDestroy_.emplace_back(&node); }
    void RoutePointer();
    void FlushDestroyed();
    void DestroyNow(Node& node);

    Clock clock_;
    MainThreadQueue mainThread_;
    TaskRunner tasks_{mainThread_};
    RoutineRunner routines_{clock_};
    Input input_;
    Screen screen_;
    PointerRouter pointer_;
    std::vector<std::unique_ptr<SceneSystem>> systems_;
    std::unique_ptr<Node> root_;
    std::vector<Weak<Node>> pendingDestroy_;
};

template <class T, class... Args>
T& Scene::AddSystem(Args&&... args) {
    static_assert(std::is_base_of_v<SceneSystem, T>, "systems derive from host::SceneSystem");
    auto system = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *system;
    systems_.push_back(std::move(system));
    return added;
}

template <class T>
T* Scene::GetSystem() const {
    for (const auto& system : systems_) {
        if (auto* found = dynamic_cast<T*>(system.get())) return found;
    }
    return nullptr;
}

}  // namespace host
