#pragma once

#include "host/core/Rect.h"
#include "host/core/Vector2.h"

namespace host {

// The game's screen: a fixed logical portrait area of 720 x 1280 units, with (0, 0) at its
// lower-left corner and y upwards (the same space as world positions). The area is shown in a
// window of any pixel size, scaled uniformly and centred, with bars on the two spare sides
// (letterboxing). Window pixels have (0, 0) at the top-left corner and y downwards.
class Screen {
  public:
    static constexpr float kLogicalWidth = 720.0f;
    static constexpr float kLogicalHeight = 1280.0f;

    float Width() const { return kLogicalWidth; }
    float Height() const { return kLogicalHeight; }
    Rect LogicalRect() const { return {0.0f, 0.0f, kLogicalWidth, kLogicalHeight}; }

    // The window's drawable size in pixels; zero or negative sizes count as one pixel.
    void SetWindowSize(int widthPixels, int heightPixels);
    int WindowWidth() const { return windowWidth_; }
    int WindowHeight() const { return windowHeight_; }

    // Window pixels per logical unit.
    float Scale() const;
    // The part of the window that shows the logical area, in window pixels (top-left origin).
    Rect Viewport() const;
    bool IsInsideViewport(Vector2 windowPoint) const;

    // Window pixel -> logical point, and back. Points in the bars map outside the logical area.
    Vector2 WindowToLogical(Vector2 windowPoint) const;
    Vector2 LogicalToWindow(Vector2 logicalPoint) const;

    // The part of the logical area free of notches and rounded corners; the whole area unless
    // the backend sets it.
    Rect SafeArea() const { return safeArea_; }
    void SetSafeArea(Rect area) { safeArea_ = area; }

  private:
    int windowWidth_ = static_cast<int>(kLogicalWidth);
    int windowHeight_ = static_cast<int>(kLogicalHeight);
    Rect safeArea_ = LogicalRect();
};

}  // namespace host
