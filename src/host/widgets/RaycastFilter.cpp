/*
 * Joins the conditions of a hit. The target's own rectangle is tested first, in its local space,
 * so a miss there skips the walks over the ancestors' groups and masks.
 */
#include "host/widgets/RaycastFilter.h"

#include "host/scene/Node.h"
#include "host/scene/PointerTarget.h"
#include "host/widgets/CanvasGroup.h"
#include "host/widgets/RectMask.h"

namespace host {

bool RaycastFilter::Hits(const PointerTarget& target, Vector2 worldPoint) {
    const Node& node = target.GetNode();
    return node.LocalRect().Contains(node.WorldToLocal(worldPoint)) && Allows(node, worldPoint);
}

bool RaycastFilter::Allows(const Node& node, Vector2 worldPoint) {
    return CanvasGroup::AllowsRaycasts(node) && RectMask::Contains(node, worldPoint);
}

}  // namespace host
