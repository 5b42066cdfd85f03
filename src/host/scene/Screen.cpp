/*
 * Fits the fixed logical area into a window of any size and converts points between the two. The
 * conversions derive scale and viewport from the current window size on each call, so a resize
 * needs no other update.
 */
#include "host/scene/Screen.h"

#include <algorithm>

namespace host {

void Screen::SetWindowSize(int widthPixels, int heightPixels) {
    windowWidth_ = std::max(widthPixels, 1);
    windowHeight_ = std::max(heightPixels, 1);
}

float Screen::Scale() const {
    // The tighter axis decides, so the whole area fits: a 1080 x 1280 window gives min(1.5, 1.0) =
    // 1, leaving bars 180 pixels wide left and right.
    return std::min(windowWidth_ / kLogicalWidth, windowHeight_ / kLogicalHeight);
}

Rect Screen::Viewport() const {
    const float scale = Scale();
    const float width = kLogicalWidth * scale;
    const float height = kLogicalHeight * scale;
    return {(windowWidth_ - width) * 0.5f, (windowHeight_ - height) * 0.5f, width, height};
}

bool Screen::IsInsideViewport(Vector2 windowPoint) const {
    return Viewport().Contains(windowPoint);
}

Vector2 Screen::WindowToLogical(Vector2 windowPoint) const {
    const Rect viewport = Viewport();
    const float scale = Scale();
    return {(windowPoint.x - viewport.x) / scale,
            kLogicalHeight - (windowPoint.y - viewport.y) / scale};
}

Vector2 Screen::LogicalToWindow(Vector2 logicalPoint) const {
    const Rect viewport = Viewport();
    const float scale = Scale();
    return {viewport.x + logicalPoint.x * scale,
            viewport.y + (kLogicalHeight - logicalPoint.y) * scale};
}

}  // namespace host
