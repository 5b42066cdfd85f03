#pragma once

#include "host/core/Vector2.h"

namespace host {

class Node;
class PointerTarget;

// The hit test the widgets share: the point lies in the target's rectangle, no canvas group above
// it turns raycasts off (CanvasGroup), and no mask above it clips the point away (RectMask).
class RaycastFilter {
  public:
    static bool Hits(const PointerTarget& target, Vector2 worldPoint);
    // The group and mask conditions alone.
    static bool Allows(const Node& node, Vector2 worldPoint);
};

}  // namespace host
