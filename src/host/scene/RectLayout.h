#pragma once

#include "host/core/Rect.h"
#include "host/core/Vector2.h"

namespace host {

// How a node's rectangle is laid out inside its parent's rectangle.
//
// Anchors are fractions of the parent's rectangle (0,0 lower-left, 1,1 upper-right). The node's
// size is the anchored span of the parent plus `sizeDelta`; its pivot (a fraction of its own
// rectangle) sits at the anchor reference point plus `anchoredPosition`. Offsets are the
// distances of the node's lower-left and upper-right corners from the anchor corners.
struct RectLayout {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{};
    Vector2 sizeDelta{};

    Vector2 Size(Vector2 parentSize) const {
        return Vector2::Scale(parentSize, anchorMax - anchorMin) + sizeDelta;
    }

    // Sets `sizeDelta` so that the node has the given size under a parent of `parentSize`.
    void SetSize(Vector2 size, Vector2 parentSize) {
        sizeDelta = size - Vector2::Scale(parentSize, anchorMax - anchorMin);
    }

    // The node's rectangle in its own space, whose origin is the pivot.
    Rect LocalRect(Vector2 parentSize) const {
        const Vector2 size = Size(parentSize);
        return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    }

    // Where the pivot sits in the parent's space when `anchoredPosition` is zero.
    Vector2 AnchorReference(const Rect& parentLocalRect) const {
        const Vector2 anchorAtPivot = anchorMin + Vector2::Scale(anchorMax - anchorMin, pivot);
        return parentLocalRect.Min() + Vector2::Scale(parentLocalRect.Size(), anchorAtPivot);
    }

    Vector2 OffsetMin() const { return anchoredPosition - Vector2::Scale(sizeDelta, pivot); }
    Vector2 OffsetMax() const {
        return anchoredPosition + Vector2::Scale(sizeDelta, Vector2{1.0f, 1.0f} - pivot);
    }

    // Each moves one corner and keeps the other where it was.
    void SetOffsetMin(Vector2 offsetMin) { SetOffsets(offsetMin, OffsetMax()); }
    void SetOffsetMax(Vector2 offsetMax) { SetOffsets(OffsetMin(), offsetMax); }

    void SetOffsets(Vector2 offsetMin, Vector2 offsetMax) {
        sizeDelta = offsetMax - offsetMin;
        anchoredPosition = offsetMin + Vector2::Scale(sizeDelta, pivot);
    }

    void SetAnchors(Vector2 min, Vector2 max) {
        anchorMin = min;
        anchorMax = max;
    }

    // Anchors at the parent's corners with zero offsets: the node covers its parent exactly.
    void FillParent() {
        SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        SetOffsets({}, {});
    }
};

}  // namespace host
