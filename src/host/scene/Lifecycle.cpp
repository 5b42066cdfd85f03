/*
 * Decides which component hooks run and records it in the components' own flags, so that Awake,
 * Start and OnDestroy are not repeated and OnEnable and OnDisable alternate. A tree has to be
 * awakened before it is refreshed, since Refresh treats a component that is not awake as not live.
 * The frame phases test each component again just before its hook, because earlier hooks may have
 * changed its state.
 */
#include "host/scene/Lifecycle.h"

#include "host/scene/Component.h"
#include "host/scene/Node.h"

namespace host {

namespace {

// Components are only added, never removed, before the node is freed, so indexes stay valid
// while hooks add more.
template <class F>
void ForEachComponent(Node& node, const F& call) {
    // The count is read again on each pass, so a component added by a hook is visited too.
    for (std::size_t i = 0; i < node.ComponentCount(); ++i)
        call(node.ComponentAt(i));
}

bool Runs(const Component& component) {
    // Node::Destroy does not refresh the tree, so a component can still be live after the request.
    return component.IsActiveAndEnabled() && !component.GetNode().IsDestroyRequested();
}

}  // namespace

void Lifecycle::AwakenTree(Node& root) {
    ForEachComponent(root, [](Component& c) { Awaken(c); });
    for (Node* child : root.ChildSnapshot())
        AwakenTree(*child);
}

void Lifecycle::Awaken(Component& component) {
    if (component.awake_ || !component.node_->GetScene()) return;
    // Set before the hook, so a walk started from inside Awake does not awaken it again.
    component.awake_ = true;
    component.Awake();
}

void Lifecycle::RefreshTree(Node& root) {
    ForEachComponent(root, [](Component& c) { Refresh(c); });
    for (Node* child : root.ChildSnapshot())
        RefreshTree(*child);
}

void Lifecycle::Refresh(Component& component) {
    const Node& node = *component.node_;
    // Under a dying node the result is false, so a refresh there can run OnDisable but not
    // OnEnable.
    const bool live = component.awake_ && !component.destroyed_ && component.enabled_ &&
                      node.ActiveInHierarchy() && !node.IsDying();
    if (live == component.live_) return;
    // The state changes before the hook runs, so hooks that change activity again see it.
    component.live_ = live;
    if (live) {
        component.OnEnable();
    } else {
        component.OnDisable();
    }
}

void Lifecycle::DestroyTree(Node& root) {
    ForEachComponent(root, [](Component& c) {
        // A component that was not awakened gets no OnDestroy either.
        if (!c.awake_ || c.destroyed_) return;
        c.destroyed_ = true;
        c.OnDestroy();
    });
    for (Node* child : root.ChildSnapshot())
        DestroyTree(*child);
}

std::vector<Component*> Lifecycle::LiveComponents(Node& root) {
    std::vector<Component*> live;
    root.Visit(false, [&live](Node& node) {
        ForEachComponent(node, [&live](Component& c) {
            if (c.live_) live.push_back(&c);
        });
        return true;
    });
    return live;
}

void Lifecycle::RunStarts(const std::vector<Component*>& components) {
    for (Component* component : components) {
        if (!Runs(*component) || component->started_) continue;
        component->started_ = true;
        component->Start();
    }
}

void Lifecycle::RunUpdates(const std::vector<Component*>& components) {
    for (Component* component : components) {
        if (Runs(*component) && component->started_) component->Update();
    }
}

void Lifecycle::RunLateUpdates(const std::vector<Component*>& components) {
    for (Component* component : components) {
        if (Runs(*component) && component->started_) component->LateUpdate();
    }
}

}  // namespace host
