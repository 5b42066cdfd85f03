#pragma once

namespace host::sdl {

// The size of a window that fits a display: the screen's portrait proportions (720:1280), as
// tall as a share of the usable height (the display without task bars and docks), narrowed
// when that would not fit the usable width. Sizes are in window points.
struct WindowFit {
    static constexpr float kShareOfUsableArea = 0.9f;
    // Never smaller than this, so that a tiny or unknown display still gets a usable window.
    static constexpr int kMinimumWidth = 180;
    static constexpr int kMinimumHeight = 320;

    int width = 0;
    int height = 0;

    // The window for a usable area of `usableWidth` x `usableHeight` points.
    static WindowFit ForUsableArea(int usableWidth, int usableHeight);
};

}  // namespace host::sdl
