#pragma once

#include <vector>

namespace host {

class Component;
class Node;

// Delivers the lifecycle hooks of components (see Component.h) for nodes and the scene.
// Walks take a snapshot of each child list, so hooks may change the hierarchy as they run.
class Lifecycle {
  public:
    // Awake for every component of the subtree not yet awake, in hierarchy order.
    static void AwakenTree(Node& root);
    static void Awaken(Component& component);

    // OnEnable / OnDisable for every component of the subtree whose state differs from what
    // its flags and its node's activity ask for.
    static void RefreshTree(Node& root);
    static void Refresh(Component& component);

    // OnDestroy for every awake component of the subtree, once.
    static void DestroyTree(Node& root);

    // Components that are active and enabled, in hierarchy order.
    static std::vector<Component*> LiveComponents(Node& root);

    // One frame phase over a snapshot; each skips components that stopped being live.
    static void RunStarts(const std::vector<Component*>& components);
    static void RunUpdates(const std::vector<Component*>& components);
    static void RunLateUpdates(const std::vector<Component*>& components);
};

}  // namespace host
