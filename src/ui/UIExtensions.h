#pragma once

#include "host/scene/RectLayout.h"

namespace host {
class Node;
}

namespace Quorin::MiniPopup::Extensions {

// Sets one edge of a rectangle as a distance from its anchor corner, keeping the other
// coordinate of that corner. Null does nothing.
class UIExtensions {
  public:
    static void SetLeft(host::RectLayout* rectTransform, float left);
    static void SetRight(host::RectLayout* rectTransform, float right);
    static void SetTop(host::RectLayout* rectTransform, float top);
    static void SetBottom(host::RectLayout* rectTransform, float bottom);

    static void SetLeft(host::Node* node, float left);
    static void SetRight(host::Node* node, float right);
    static void SetTop(host::Node* node, float top);
    static void SetBottom(host::Node* node, float bottom);
};

}  // namespace Quorin::MiniPopup::Extensions
