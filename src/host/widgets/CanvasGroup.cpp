/*
 * Walks from a node up to the root and combines the settings of the enabled groups met on the way.
 * Nothing is cached, so a changed group counts at the next query.
 */
#include "host/widgets/CanvasGroup.h"

#include "host/core/UnitInterval.h"
#include "host/scene/Node.h"

namespace host {

namespace {

// Whether every enabled group on the node and its ancestors passes `test`.
template <class Test>
bool AllGroups(const Node& node, const Test& test) {
    for (const Node* at = &node; at; at = at->Parent()) {
        for (const CanvasGroup* group : at->GetComponents<CanvasGroup>()) {
            if (group->Enabled() && !test(*group)) return false;
        }
    }
    return true;
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
    alpha_ = UnitInterval::Clamp(alpha);
}

float CanvasGroup::GroupAlpha(const Node& node) {
    float alpha = 1.0f;
    // The test passes for every group, so the walk never stops early and each alpha is multiplied
    // in: 0.5 under 0.5 gives 0.25.
    AllGroups(node, [&alpha](const CanvasGroup& group) {
        alpha *= group.Alpha();
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const Node& node) {
    return AllGroups(node, [](const CanvasGroup& group) { return group.Interactable(); });
}

bool CanvasGroup::AllowsRaycasts(const Node& node) {
    return AllGroups(node, [](const CanvasGroup& group) { return group.BlocksRaycasts(); });
}

}  // namespace host
