#pragma once

#include "host/scene/Component.h"

namespace host {

class Node;

// Settings shared by a whole subtree: an alpha that multiplies the alpha of every graphic on
// the node and below it, whether the selectables there take taps (interactable), and whether
// the widgets there are hit at all (blocks raycasts; when off, taps pass through them to what
// lies below). Groups nest: alphas multiply, and one group that is not interactable or does not
// block raycasts is enough. Only enabled groups count.
class CanvasGroup : public Component {
  public:
    float Alpha() const { return alpha_; }
    // Clamped to 0..1 (not-a-number counts as 0), so overshooting fades stay in range.
    void SetAlpha(float alpha);
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

    // The product of the alphas of the groups on `node` and its ancestors (1 without groups).
    static float GroupAlpha(const Node& node);
    // False when a group on `node` or an ancestor is not interactable.
    static bool AllowsInteraction(const Node& node);
    // False when a group on `node` or an ancestor does not block raycasts.
    static bool AllowsRaycasts(const Node& node);

  private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace host
