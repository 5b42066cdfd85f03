#pragma once

#include "host/core/Vector2.h"
#include "host/scene/Component.h"

namespace host {

class Node;

// Clips the node's descendants to its rectangle: the backend draws them only inside it (a clip
// rectangle from the node's world rectangle, nested masks intersecting), and taps outside it
// miss them. A scrolling list puts one on its viewport. Only enabled masks count.
class RectMask : public Component {
  public:
    // Whether the point lies inside the rectangle of every enabled mask on `node` and its
    // ancestors (true without masks).
    static bool Contains(const Node& node, Vector2 worldPoint);
};

}  // namespace host
