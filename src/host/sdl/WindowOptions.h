#pragma once

#include <string>

namespace host::sdl {

// How SdlWindow opens the window and its renderer.
struct WindowOptions {
    std::string title = "Xiangqi";
    // Initial size in window points (portrait, as the logical screen), used as it is unless
    // the window fits the display.
    int width = 450;
    int height = 800;
    // Size the window for the display it opens on instead (WindowFit: 90% of the usable
    // height); the size above stands when the display's usable area is unknown.
    bool fitDisplay = true;
    bool resizable = true;
    // Hidden windows are for headless runs (the offscreen video driver).
    bool hidden = false;
    // Skip the accelerated renderer and draw with SDL's software renderer.
    bool softwareOnly = false;
    // Wait for the display's refresh when presenting (accelerated renderers only).
    bool vsync = true;
    // Software drawing is presented from memory as it is, never through an OpenGL texture
    // (which SDL may otherwise use, and which costs more than the drawing headless).
    bool plainFramebuffer = false;
};

}  // namespace host::sdl
