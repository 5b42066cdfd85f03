/*
 * Turns the safe area held by the manager into anchor fractions of the current screen size.
 */
#include "ui/SafeAreaComponent.h"

#include "host/scene/Node.h"
#include "host/scene/Scene.h"
#include "ui/UIManager.h"

namespace Quorin::MiniPopup {

SafeAreaComponent::SafeAreaComponent(host::Node* rectTransform)
    : rectTransform_(rectTransform), hasTarget_(rectTransform != nullptr) {}

void SafeAreaComponent::UpdateSafeArea() {
    // hasTarget_ separates "none given", which fits the own node, from "given but gone", which
    // does nothing.
    host::Node* target = hasTarget_ ? rectTransform_.Get() : &GetNode();
    if (target == nullptr) return;
    const host::Screen& screen = GetScene().GetScreen();
    const host::Rect area = UIManager::SafeArea();
    const float width = screen.Width();
    const float height = screen.Height();
    // On a 1000 by 2000 screen, an area at (0, 100) of 1000 by 1800 gives anchors (0, 0.05) and
    // (1, 0.95).
    target->Layout().anchorMin = {area.x / width, area.y / height};
    target->Layout().anchorMax = {(area.x + area.width) / width, (area.y + area.height) / height};
}

}  // namespace Quorin::MiniPopup
