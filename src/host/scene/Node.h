#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "host/core/Rect.h"
#include "host/core/Transform2D.h"
#include "host/core/Vector2.h"
#include "host/core/Weak.h"
#include "host/scene/Component.h"
#include "host/scene/RectLayout.h"
#include "host/scene/Routine.h"
#include "host/scene/RoutineHandle.h"

namespace host {

class Scene;

// A scene object: a name, an active flag, an ordered list of owned children, components, a
// local transform (position, rotation in degrees counter-clockwise, scale) and a rectangle laid
// out inside the parent's rectangle (RectLayout).
//
// Hierarchy order is depth-first: a node, then its children in sibling order. It is the order
// of lifecycle hooks, of drawing (later nodes are drawn over earlier ones) and, reversed, of
// pointer hit tests.
//
// World space is the logical screen (Screen.h): 720 x 1280 units, (0, 0) at the lower-left
// corner, y up. A node's local origin is its pivot; its local position is the pivot's place in
// the parent's local space (the anchor reference point plus the anchored position).
//
// Nodes made with `std::make_unique<Node>` form detached trees (what templates build); they
// join a scene through AddChild or Instantiate. A node of a scene stays in it until destroyed.
class Node : public Trackable {
  public:
    explicit Node(std::string name = "Node");
    // Frees the subtree and its components without running hooks (the scene runs them first).
    ~Node();

    // --- Identity -------------------------------------------------------------------------
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // Null for a node of a detached tree.
    Scene* GetScene() const { return scene_; }
    // Names from the top of the tree down to this node, joined with '/'.
    std::string Path() const;

    // --- Hierarchy ------------------------------------------------------------------------
    Node* Parent() const { return parent_; }
    std::size_t ChildCount() const { return children_.size(); }
    Node& Child(std::size_t index) const { return *children_.at(index); }

    // A new empty, active child appended as the last sibling.
    Node& CreateChild(std::string name);
    // Adopts a detached tree as the last child; when this node is in a scene the tree joins
    // it: Awake for all its components, then OnEnable where they are active and enabled.
    Node& AddChild(std::unique_ptr<Node> child);
    // Moves this node under `newParent` as its last child. With `worldPositionStays` the world
    // position, rotation and scale are kept, else the local ones and the layout. Refused
    // (false) for the top node of a tree, for a new parent inside this subtree, and for a
    // new parent outside this node's scene.
    bool SetParent(Node& newParent, bool worldPositionStays = true);
    // Whether `other` lies strictly below this node.
    bool IsAncestorOf(const Node& other) const;

    int SiblingIndex() const;
    // Clamped to the sibling range; the other siblings keep their order.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // A descendant by a relative path of child names, "a/b/c"; the first child of each name
    // is taken, active or not. An empty path is this node.
    Node* Find(std::string_view path) const;
    // The first descendant with this name, depth-first in hierarchy order, active or not.
    Node* FindInDescendants(std::string_view name) const;

    // --- Activation -----------------------------------------------------------------------
    bool ActiveSelf() const { return active_; }
    // Active itself and all its ancestors active.
    bool ActiveInHierarchy() const;
    void SetActive(bool active);

    // --- Destruction ----------------------------------------------------------------------
    // Frees this subtree at the end of the frame (see Component.h). No effect on the top node
    // of a tree or on detached trees (drop their owner instead).
    void Destroy();
    // Destroy() was asked for this node or an ancestor.
    bool IsDestroyRequested() const;

    // --- Rectangle layout -----------------------------------------------------------------
    RectLayout& Layout() { return layout_; }
    const RectLayout& Layout() const { return layout_; }
    // Size of the rectangle under the current parent.
    Vector2 Size() const { return layout_.Size(ParentSize()); }
    // Keeps the anchors; changes sizeDelta.
    void SetSize(Vector2 size) { layout_.SetSize(size, ParentSize()); }
    // The rectangle in local space (origin at the pivot).
    Rect LocalRect() const { return layout_.LocalRect(ParentSize()); }
    // The smallest world rectangle holding the transformed local rectangle.
    Rect WorldRect() const;

    // --- Transform ------------------------------------------------------------------------
    Vector2 LocalPosition() const;
    void SetLocalPosition(Vector2 position);
    float LocalRotation() const { return rotation_; }
    void SetLocalRotation(float degrees) { rotation_ = degrees; }
    Vector2 LocalScale() const { return scale_; }
    void SetLocalScale(Vector2 scale) { scale_ = scale; }

    Vector2 WorldPosition() const { return WorldMatrix().Apply({}); }
    void SetWorldPosition(Vector2 position);
    // Sum of the rotations up the tree.
    float WorldRotation() const;
    // Product of the scales up the tree (exact when rotations and scales are not mixed).
    Vector2 LossyScale() const;

    // Local space -> parent space, and local space -> world space.
    Transform2D LocalMatrix() const;
    Transform2D WorldMatrix() const;
    Vector2 LocalToWorld(Vector2 localPoint) const { return WorldMatrix().Apply(localPoint); }
    Vector2 WorldToLocal(Vector2 worldPoint) const;

    // --- Components -----------------------------------------------------------------------
    template <class T, class... Args>
    T& AddComponent(Args&&... args);

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // Searches this node, then its descendants in hierarchy order; inactive nodes only when
    // `includeInactive`.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    // Searches this node, then its ancestors.
    template <class T>
    T* GetComponentInParent() const;

    std::size_t ComponentCount() const { return components_.size(); }
    Component& ComponentAt(std::size_t index) const { return *components_.at(index); }

    // --- Routines -------------------------------------------------------------------------
    // Starts a routine owned by this node on its scene's runner (empty handle when detached).
    RoutineHandle StartRoutine(Routine routine);

    // Visits this node and its descendants in hierarchy order, skipping inactive subtrees
    // unless `includeInactive`; stops when `visit` returns false.
    bool Visit(bool includeInactive, const std::function<bool(Node&)>& visit);
    bool Visit(bool includeInactive, const std::function<bool(const Node&)>& visit) const;

  private:
    friend class Scene;
    friend class Lifecycle;

    Vector2 ParentSize() const { return parent_ ? parent_->Size() : Vector2{}; }
    void AttachComponent(std::unique_ptr<Component> component);
    std::unique_ptr<Node> Release(Node& child);
    void Adopt(std::unique_ptr<Node> child);
    void JoinScene(Scene* scene);
    bool IsDying() const;
    std::vector<Node*> ChildSnapshot() const;

    std::string name_;
    Scene* scene_ = nullptr;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_ = true;
    bool destroyRequested_ = false;
    bool dying_ = false;  // hooks of its final destruction are running
    RectLayout layout_;
    float rotation_ = 0.0f;
    Vector2 scale_{1.0f, 1.0f};
};

template <class T, class... Args>
T& Node::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from host::Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    AttachComponent(std::move(component));
    return added;
}

template <class T>
T* Node::GetComponent() const {
    for (const auto& component : components_) {
        if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Node::GetComponents() const {
    std::vector<T*> found;
    for (const auto& component : components_) {
        if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
    }
    return found;
}

template <class T>
T* Node::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    Visit(includeInactive, [&found](const Node& node) {
        found = node.GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> Node::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> found;
    Visit(includeInactive, [&found](const Node& node) {
        for (T* match : node.GetComponents<T>())
            found.push_back(match);
        return true;
    });
    return found;
}

template <class T>
T* Node::GetComponentInParent() const {
    for (const Node* node = this; node; node = node->parent_) {
        if (T* found = node->GetComponent<T>()) return found;
    }
    return nullptr;
}

}  // namespace host
