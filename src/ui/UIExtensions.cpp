/*
 * Moves single edges of a rectangle by rewriting one coordinate of its minimum or maximum offset.
 * Left and bottom go into the minimum corner as they are; right and top go into the maximum corner
 * negated, so positive values move each edge inwards. The node overloads forward to the layout
 * ones.
 */
#include "ui/UIExtensions.h"

#include "host/scene/Node.h"

namespace Quorin::MiniPopup::Extensions {
namespace {

// Passes null on, so the node overloads rely on the null check of the layout overloads.
host::RectLayout* LayoutOf(host::Node* node) {
    return node ? &node->Layout() : nullptr;
}

}  // namespace

void UIExtensions::SetLeft(host::RectLayout* rectTransform, float left) {
    if (rectTransform == nullptr) return;
    rectTransform->SetOffsetMin({left, rectTransform->OffsetMin().y});
}

// A right distance of 20 is stored as x = -20, which is 20 to the left of the maximum anchor.
void UIExtensions::SetRight(host::RectLayout* rectTransform, float right) {
    if (rectTransform == nullptr) return;
    rectTransform->SetOffsetMax({-right, rectTransform->OffsetMax().y});
}

void UIExtensions::SetTop(host::RectLayout* rectTransform, float top) {
    if (rectTransform == nullptr) return;
    rectTransform->SetOffsetMax({rectTransform->OffsetMax().x, -top});
}

void UIExtensions::SetBottom(host::RectLayout* rectTransform, float bottom) {
    if (rectTransform == nullptr) return;
    rectTransform->SetOffsetMin({rectTransform->OffsetMin().x, bottom});
}

void UIExtensions::SetLeft(host::Node* node, float left) {
    SetLeft(LayoutOf(node), left);
}
void UIExtensions::SetRight(host::Node* node, float right) {
    SetRight(LayoutOf(node), right);
}
void UIExtensions::SetTop(host::Node* node, float top) {
    SetTop(LayoutOf(node), top);
}
void UIExtensions::SetBottom(host::Node* node, float bottom) {
    SetBottom(LayoutOf(node), bottom);
}

}  // namespace Quorin::MiniPopup::Extensions
