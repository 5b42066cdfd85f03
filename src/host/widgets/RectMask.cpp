/*
 * Checks the point in the local space of each node with an enabled mask on the way up, stopping at
 * the first miss.
 */
#include "host/widgets/RectMask.h"

#include "host/scene/Node.h"

namespace host {

bool RectMask::Contains(const Node& node, Vector2 worldPoint) {
    for (const Node* at = &node; at; at = at->Parent()) {
        const RectMask* mask = at->GetComponent<RectMask>();
        if (mask && mask->Enabled() && !at->LocalRect().Contains(at->WorldToLocal(worldPoint)))
            return false;
    }
    return true;
}

}  // namespace host
