/*
 * Keeps a tree of owned nodes and derives their placement and activity from it on demand. Parents
 * own their children, while parent_ and scene_ are plain back pointers that Adopt, Release and
 * JoinScene maintain. World transforms, activity and destroy state are found by walking up the
 * parents with nothing cached, so a move needs no invalidation. A structural change completes the
 * links first, then sets the scene, and only then lets Lifecycle awaken and refresh components,
 * because hooks may read or change the tree.
 */
#include "host/scene/Node.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "host/scene/Lifecycle.h"
#include "host/scene/Scene.h"

namespace host {

namespace {

template <class N, class F>
bool VisitSubtree(N& node, bool includeInactive, const F& visit) {
    // Returns true although the subtree is skipped: false would mean that the visitor asked to
    // stop, and would end the walk for the siblings as well.
    if (!includeInactive && !node.ActiveSelf()) return true;
    if (!visit(node)) return false;
    // Indexes, not iterators: visitors may add children or reorder them.
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        if (!VisitSubtree(node.Child(i), includeInactive, visit)) return false;
    }
    return true;
}

}  // namespace

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() = default;

std::string Node::Path() const {
    std::string path = name_;
    for (const Node* node = parent_; node; node = node->parent_)
        path = node->name_ + "/" + path;
    return path;
}

Node& Node::CreateChild(std::string name) {
    return AddChild(std::make_unique<Node>(std::move(name)));
}

Node& Node::AddChild(std::unique_ptr<Node> child) {
    if (!child) throw std::invalid_argument("host::Node::AddChild: no node");
    Node& added = *child;
    Adopt(std::move(child));
    if (scene_) {
        added.JoinScene(scene_);
        Lifecycle::AwakenTree(added);
        Lifecycle::RefreshTree(added);
    }
    return added;
}

bool Node::SetParent(Node& newParent, bool worldPositionStays) {
    // IsAncestorOf starts at the other node's parent, so this node itself needs its own test.
    // Either case would create a cycle in which a node owns itself.
    if (!parent_ || &newParent == this || IsAncestorOf(newParent)) return false;
    if (scene_ && newParent.scene_ != scene_) return false;
    if (IsDying() || newParent.IsDying()) return false;
    // Read before the move, since these values depend on the old parent.
    const Vector2 worldPosition = WorldPosition();
    const float worldRotation = WorldRotation();
    const Vector2 worldScale = LossyScale();
    newParent.Adopt(parent_->Release(*this));
    if (worldPositionStays) {
        const Vector2 parentScale = newParent.LossyScale();
        // A world rotation of 90 degrees under a parent at 30 becomes a local rotation of 60.
        rotation_ = worldRotation - newParent.WorldRotation();
        // Under a parent scale of zero no local scale can restore the world scale, so that axis
        // keeps its local value.
        if (parentScale.x != 0.0f) scale_.x = worldScale.x / parentScale.x;
        if (parentScale.y != 0.0f) scale_.y = worldScale.y / parentScale.y;
        SetWorldPosition(worldPosition);
    }
    if (!scene_ && newParent.scene_) {
        JoinScene(newParent.scene_);
        Lifecycle::AwakenTree(*this);
    }
    // Needed within one scene too, since the old and the new parent may differ in activity.
    if (scene_) Lifecycle::RefreshTree(*this);
    return true;
}

bool Node::IsAncestorOf(const Node& other) const {
    for (const Node* node = other.parent_; node; node = node->parent_) {
        if (node == this) return true;
    }
    return false;
}

int Node::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    const auto it =
        std::find_if(siblings.begin(), siblings.end(),
                     [this](const std::unique_ptr<Node>& n) { return n.get() == this; });
    return static_cast<int>(it - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    const int last = static_cast<int>(siblings.size()) - 1;
    const int from = SiblingIndex();
    const int to = std::clamp(index, 0, last);
    const auto at = [&siblings](int i) { return siblings.begin() + i; };
    if (from < to) {
        // With siblings A B C D, moving B from 1 to 3 rotates B C D into C D B.
        std::rotate(at(from), at(from + 1), at(to + 1));
    } else if (to < from) {
        // Moving D from 3 to 1 rotates B C D into D B C.
        std::rotate(at(to), at(from), at(from + 1));
    }
}

void Node::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()) - 1);
}

Node* Node::Find(std::string_view path) const {
    const Node* node = this;
    while (node && !path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Skips the empty parts made by leading, doubled or trailing slashes, so "a//b/" finds the
        // same node as "a/b".
        if (name.empty()) continue;
        const auto& children = node->children_;
        const auto it =
            std::find_if(children.begin(), children.end(),
                         [name](const std::unique_ptr<Node>& n) { return n->name_ == name; });
        node = it == children.end() ? nullptr : it->get();
    }
    return const_cast<Node*>(node);
}

Node* Node::FindInDescendants(std::string_view name) const {
    const Node* found = nullptr;
    Visit(true, [this, name, &found](const Node& node) {
        // Visit starts with this node, which is not its own descendant and must not match.
        if (&node != this && node.name_ == name) found = &node;
        return found == nullptr;
    });
    return const_cast<Node*>(found);
}

bool Node::ActiveInHierarchy() const {
    for (const Node* node = this; node; node = node->parent_) {
        if (!node->active_) return false;
    }
    return true;
}

void Node::SetActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    // The whole subtree is refreshed because the activity of descendants depends on this flag.
    if (scene_) Lifecycle::RefreshTree(*this);
}

void Node::Destroy() {
    // A repeated request is ignored, so the node is not queued twice.
    if (!scene_ || !parent_ || destroyRequested_) return;
    destroyRequested_ = true;
    scene_->QueueDestroy(*this);
}

bool Node::IsDestroyRequested() const {
    for (const Node* node = this; node; node = node->parent_) {
        if (node->destroyRequested_ || node->dying_) return true;
    }
    return false;
}

// Narrower than IsDestroyRequested: a node that was only asked to go can still be moved and
// enabled, one under a dying node cannot.
bool Node::IsDying() const {
    for (const Node* node = this; node; node = node->parent_) {
        if (node->dying_) return true;
    }
    return false;
}

Rect Node::WorldRect() const {
    const Rect local = LocalRect();
    const Transform2D toWorld = WorldMatrix();
    // Rotation can make any corner the extreme one: a 2 by 2 square turned by 45 degrees has
    // bounds about 2.83 wide.
    const std::array<Vector2, 4> corners = {
        toWorld.Apply(local.Min()), toWorld.Apply({local.x + local.width, local.y}),
        toWorld.Apply(local.Max()), toWorld.Apply({local.x, local.y + local.height})};
    Vector2 min = corners[0];
    Vector2 max = corners[0];
    for (const Vector2& corner : corners) {
        min = {std::min(min.x, corner.x), std::min(min.y, corner.y)};
        max = {std::max(max.x, corner.x), std::max(max.y, corner.y)};
    }
    return Rect::FromMinMax(min, max);
}

Vector2 Node::LocalPosition() const {
    if (!parent_) return layout_.anchoredPosition;
    return layout_.AnchorReference(parent_->LocalRect()) + layout_.anchoredPosition;
}

void Node::SetLocalPosition(Vector2 position) {
    // The inverse of LocalPosition: with the anchor reference at (100, 50), position (130, 40) is
    // stored as (30, -10).
    layout_.anchoredPosition =
        parent_ ? position - layout_.AnchorReference(parent_->LocalRect()) : position;
}

void Node::SetWorldPosition(Vector2 position) {
    SetLocalPosition(parent_ ? parent_->WorldToLocal(position) : position);
}

float Node::WorldRotation() const {
    float degrees = 0.0f;
    for (const Node* node = this; node; node = node->parent_)
        degrees += node->rotation_;
    return degrees;
}

Vector2 Node::LossyScale() const {
    Vector2 scale{1.0f, 1.0f};
    for (const Node* node = this; node; node = node->parent_)
        scale = Vector2::Scale(scale, node->scale_);
    return scale;
}

Transform2D Node::LocalMatrix() const {
    return Transform2D::FromTRS(LocalPosition(), rotation_, scale_);
}

Transform2D Node::WorldMatrix() const {
    // The parent's matrix stands on the left, so a point goes through the local matrix first and
    // then through those of the ancestors.
    return parent_ ? parent_->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

Vector2 Node::WorldToLocal(Vector2 worldPoint) const {
    return WorldMatrix().Inverse().Apply(worldPoint);
}

RoutineHandle Node::StartRoutine(Routine routine) {
    if (!scene_) return {};
    return scene_->Routines().Start(std::move(routine), this);
}

bool Node::Visit(bool includeInactive, const std::function<bool(Node&)>& visit) {
    // VisitSubtree tests flags only from this node down, so inactive ancestors have to be caught
    // here.
    if (!includeInactive && !ActiveInHierarchy()) return true;
    return VisitSubtree(*this, includeInactive, visit);
}

bool Node::Visit(bool includeInactive, const std::function<bool(const Node&)>& visit) const {
    if (!includeInactive && !ActiveInHierarchy()) return true;
    return VisitSubtree(*this, includeInactive, visit);
}

void Node::AttachComponent(std::unique_ptr<Component> component) {
    component->node_ = this;
    // The reference stays valid after the move, because the vector holds pointers and its growth
    // does not move the component.
    Component& added = *component;
    components_.push_back(std::move(component));
    if (scene_) {
        Lifecycle::Awaken(added);
        Lifecycle::Refresh(added);
    }
}

std::unique_ptr<Node> Node::Release(Node& child) {
    const auto it =
        std::find_if(children_.begin(), children_.end(),
                     [&child](const std::unique_ptr<Node>& n) { return n.get() == &child; });
    // The node passed in must be a direct child. Moving it out first leaves a null slot, so erase
    // does not free it.
    std::unique_ptr<Node> released = std::move(*it);
    children_.erase(it);
    released->parent_ = nullptr;
    return released;
}

void Node::Adopt(std::unique_ptr<Node> child) {
    child->parent_ = this;
    children_.push_back(std::move(child));
}

void Node::JoinScene(Scene* scene) {
    // Inactive nodes are included, since their components are awakened as well.
    Visit(true, [scene](Node& node) {
        node.scene_ = scene;
        return true;
    });
}

// Lets a walk go on while hooks add or reorder children; a child added after the call is not in
// the list.
std::vector<Node*> Node::ChildSnapshot() const {
    std::vector<Node*> snapshot;
    snapshot.reserve(children_.size());
    for (const auto& child : children_)
        snapshot.push_back(child.get());
    return snapshot;
}

}  // namespace host
