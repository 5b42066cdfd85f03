#pragma once

#include "host/core/Vector2.h"
#include "host/scene/Component.h"

namespace host {

// A component that takes pointer input (buttons, toggles, scroll lists, pointer effects).
//
// The pointer hits the topmost node (last in hierarchy order) that is active, not being
// destroyed, and has an active and enabled target whose HitTest accepts the point. Nodes
// without targets are transparent. Every active and enabled target of the hit node gets the
// events; OnClick only goes to interactable ones, so a target that is not interactable still
// blocks what lies below it.
//
// - A click is a press and a release over the same node with no drag in between.
// - Hover (enter/exit) follows the pointer's moves (and is checked again every frame, so a
//   node that appears under a resting pointer is entered); presses do not move it.
// - A drag starts when a pressed pointer moves more than PointerRouter::kDragThreshold units;
//   it goes to the nearest node, from the pressed node up, with a target that WantsDrag().
class PointerTarget : public Component {
  public:
    virtual bool IsInteractable() const { return true; }
    // By default: the point lies in the node's rectangle (rotation and scale included).
    virtual bool HitTest(Vector2 worldPoint) const;
    virtual bool WantsDrag() const { return false; }

    virtual void OnClick() {}
    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}
    virtual void OnPointerDown(Vector2 /*worldPoint*/) {}
    virtual void OnPointerUp(Vector2 /*worldPoint*/) {}
    virtual void OnBeginDrag(Vector2 /*worldPoint*/) {}
    virtual void OnDrag(Vector2 /*worldPoint*/, Vector2 /*delta*/) {}
    virtual void OnEndDrag(Vector2 /*worldPoint*/) {}
};

}  // namespace host
