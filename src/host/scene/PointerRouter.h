#pragma once

#include <optional>
#include <vector>

#include "host/core/Vector2.h"
#include "host/core/Weak.h"
#include "host/scene/PointerEvent.h"

namespace host {

class Node;
class PointerTarget;

// Routes pointer events to pointer targets by hit testing (rules in PointerTarget.h) and keeps
// the hover, press and drag state between events.
class PointerRouter {
  public:
    // World units a pressed pointer must travel before a drag starts (and the click is lost).
    static constexpr float kDragThreshold = 10.0f;

    // The topmost node under the point with an active, enabled target accepting it, or null.
    static Node* HitTest(Node& root, Vector2 point);

    void Route(Node& root, const PointerEvent& event);
    // Hover again at the last known pointer point: the nodes under it may have changed.
    void RefreshHover(Node& root);

    Node* Hovered() const { return hovered_.Get(); }
    Node* Pressed() const { return down_ ? pressed_.Get() : nullptr; }
    bool IsDragging() const { return dragging_; }

  private:
    void Down(Node& root, Vector2 point);
    void Up(Node& root, Vector2 point);
    void Move(Node& root, Vector2 point);
    void SetHovered(Node* node);

    Weak<Node> hovered_;
    Weak<Node> pressed_;
    Weak<Node> dragged_;
    bool down_ = false;
    bool dragging_ = false;
    Vector2 pressPoint_{};
    Vector2 lastPoint_{};
    std::optional<Vector2> hoverPoint_;
};

}  // namespace host
