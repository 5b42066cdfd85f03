/*
 * Turns queued pointer events into calls on the targets of one node at a time. A Down hit-tests
 * the tree and remembers the pressed node and the node that would take a drag; later Moves and the
 * Up send their press and drag calls to these. Nodes are kept as Weak references between events,
 * and their live targets are gathered again before each round of calls. Hover has its own path
 * through SetHovered, and presses do not change it.
 */
#include "host/scene/PointerRouter.h"

#include "host/scene/Node.h"
#include "host/scene/PointerTarget.h"

namespace host {

namespace {

// A null node gives an empty list, so callers pass Weak results on unchecked.
std::vector<PointerTarget*> LiveTargets(const Node* node) {
    std::vector<PointerTarget*> live;
    if (!node || node->IsDestroyRequested()) return live;
    for (PointerTarget* target : node->GetComponents<PointerTarget>()) {
        if (target->IsActiveAndEnabled()) live.push_back(target);
    }
    return live;
}

bool Catches(const Node& node, Vector2 point) {
    for (PointerTarget* target : LiveTargets(&node)) {
        if (target->HitTest(point)) return true;
    }
    return false;
}

// Depth first: with three children it tries 2, 1, 0 and then the node itself. ActiveSelf is enough
// here because the descent has already passed the ancestors up to the start node.
Node* HitTopmost(Node& node, Vector2 point) {
    if (!node.ActiveSelf() || node.IsDestroyRequested()) return nullptr;
    // Later siblings and children are drawn on top, so they are tried first.
    for (std::size_t i = node.ChildCount(); i-- > 0;) {
        if (Node* hit = HitTopmost(node.Child(i), point)) return hit;
    }
    return Catches(node, point) ? &node : nullptr;
}

bool WantsDrag(const Node& node) {
    for (PointerTarget* target : LiveTargets(&node)) {
        if (target->WantsDrag()) return true;
    }
    return false;
}

Node* DragNode(Node* pressed) {
    for (Node* node = pressed; node; node = node->Parent()) {
        if (WantsDrag(*node)) return node;
    }
    return nullptr;
}

std::vector<PointerTarget*> DragTargets(const Node* node) {
    std::vector<PointerTarget*> targets;
    for (PointerTarget* target : LiveTargets(node)) {
        if (target->WantsDrag()) targets.push_back(target);
    }
    return targets;
}

}  // namespace

Node* PointerRouter::HitTest(Node& root, Vector2 point) {
    // Covers the ancestors above root, which HitTopmost does not look at.
    if (!root.ActiveInHierarchy()) return nullptr;
    return HitTopmost(root, point);
}

void PointerRouter::Route(Node& root, const PointerEvent& event) {
    switch (event.kind) {
        case PointerEvent::Kind::Down:
            Down(root, event.point);
            break;
        case PointerEvent::Kind::Up:
            Up(root, event.point);
            break;
        case PointerEvent::Kind::Move:
            Move(root, event.point);
            break;
        case PointerEvent::Kind::Leave:
            // Without a stored point, RefreshHover keeps the hover empty until the next Move.
            hoverPoint_.reset();
            SetHovered(nullptr);
            break;
    }
}

void PointerRouter::RefreshHover(Node& root) {
    SetHovered(hoverPoint_ ? HitTest(root, *hoverPoint_) : nullptr);
}

void PointerRouter::Down(Node& root, Vector2 point) {
    Node* pressed = HitTest(root, point);
    pressed_ = pressed;
    dragged_ = DragNode(pressed);
    down_ = true;
    dragging_ = false;
    pressPoint_ = lastPoint_ = point;
    for (PointerTarget* target : LiveTargets(pressed))
        target->OnPointerDown(point);
}

void PointerRouter::Up(Node& root, Vector2 point) {
    if (!down_) return;
    // Cleared before the callbacks, so Pressed() and IsDragging() already report the release
    // inside them.
    down_ = false;
    const bool wasDragging = dragging_;
    dragging_ = false;
    Node* pressed = pressed_.Get();
    for (PointerTarget* target : LiveTargets(pressed))
        target->OnPointerUp(point);
    if (wasDragging) {
        for (PointerTarget* target : DragTargets(dragged_.Get()))
            target->OnEndDrag(point);
    } else if (pressed && HitTest(root, point) == pressed) {
        for (PointerTarget* target : LiveTargets(pressed)) {
            if (target->IsInteractable()) target->OnClick();
        }
    }
}

void PointerRouter::Move(Node& root, Vector2 point) {
    hoverPoint_ = point;
    if (down_) {
        // The distance must exceed the threshold: with a press at (0,0) and moves to (10,0) and
        // (16,0), only the second begins the drag, with OnBeginDrag at (0,0) and then OnDrag with
        // delta (6,0).
        if (!dragging_ && dragged_ && Vector2::Distance(point, pressPoint_) > kDragThreshold) {
            dragging_ = true;
            for (PointerTarget* target : DragTargets(dragged_.Get()))
                target->OnBeginDrag(pressPoint_);
        }
        if (dragging_) {
            for (PointerTarget* target : DragTargets(dragged_.Get())) {
                target->OnDrag(point, point - lastPoint_);
            }
        }
        lastPoint_ = point;
    }
    RefreshHover(root);
}

void PointerRouter::SetHovered(Node* node) {
    Node* old = hovered_.Get();
    if (node == old) return;
    // Set before the callbacks so that Hovered() names the new node inside them.
    hovered_ = node;
    for (PointerTarget* target : LiveTargets(old))
        target->OnPointerExit();
    for (PointerTarget* target : LiveTargets(node))
        target->OnPointerEnter();
}

}  // namespace host
