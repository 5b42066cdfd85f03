/*
 * Tests a world point by converting it to the node's local space first.
 */
#include "host/scene/PointerTarget.h"

#include "host/scene/Node.h"

namespace host {

bool PointerTarget::HitTest(Vector2 worldPoint) const {
    const Node& node = GetNode();
    return node.LocalRect().Contains(node.WorldToLocal(worldPoint));
}

}  // namespace host
