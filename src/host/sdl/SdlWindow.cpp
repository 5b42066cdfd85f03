/*
 * Opens a window with a renderer and reports how its pixels relate to its points. Open picks a
 * size, creates the window, then tries an accelerated renderer before the software one; either
 * failure that ends the attempt returns null. The finished object owns both handles, and its size
 * queries ask SDL afresh on each call, so they follow resizing.
 */
#include "host/sdl/SdlWindow.h"

#include "host/sdl/WindowFit.h"

namespace host::sdl {
namespace {

Uint32 WindowFlags(const WindowOptions& options) {
    Uint32 flags = SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.resizable) flags |= SDL_WINDOW_RESIZABLE;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    return flags;
}

// Index -1 lets SDL take the first driver that supports the flags. Null is an expected result
// here, as Open then turns to Software.
RendererPtr Accelerated(SDL_Window* window, bool vsync) {
    Uint32 flags = SDL_RENDERER_ACCELERATED;
    if (vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
    return RendererPtr(SDL_CreateRenderer(window, -1, flags));
}

// The options' size, or the one that fits the usable area of the main display.
WindowFit InitialSize(const WindowOptions& options) {
    SDL_Rect usable{};
    // Only display 0 is asked. A failed query or an empty area falls back to the options' own
    // size, so fitting never yields a window without extent.
    if (!options.fitDisplay || SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 ||
        usable.h <= 0) {
        return {options.width, options.height};
    }
    return WindowFit::ForUsableArea(usable.w, usable.h);
}

// Asks for no vsync, so options.vsync has no effect on this renderer.
RendererPtr Software(SDL_Window* window) {
    return RendererPtr(SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE));
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowOptions& options,
                                           std::ostream& diagnostics) {
    // Set before the window exists, so the hint is already in place when SDL makes a framebuffer
    // for it.
    if (options.plainFramebuffer) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    const WindowFit size = InitialSize(options);
    WindowPtr window(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                      SDL_WINDOWPOS_CENTERED, size.width, size.height,
                                      WindowFlags(options)));
    if (!window) {
        diagnostics << "Cannot open a window: " << SDL_GetError() << '\n';
        return nullptr;
    }
    // A desktop window keeps the picture letterboxed when resized; below this size it would be
    // too small to use.
    if (options.resizable && options.fitDisplay) {
        SDL_SetWindowMinimumSize(window.get(), WindowFit::kMinimumWidth, WindowFit::kMinimumHeight);
    }
    // Declared after the window so that an early return or exception releases the renderer first.
    RendererPtr renderer;
    if (!options.softwareOnly) renderer = Accelerated(window.get(), options.vsync);
    bool software = false;
    if (!renderer) {
        if (!options.softwareOnly) {
            // The error is printed before Software runs, since another SDL call may replace the
            // message.
            diagnostics << "No accelerated renderer (" << SDL_GetError()
                        << "); drawing with the software renderer\n";
        }
        renderer = Software(window.get());
        software = true;
    }
    if (!renderer) {
        diagnostics << "Cannot make a renderer: " << SDL_GetError() << '\n';
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<SdlWindow>(
        new SdlWindow(std::move(window), std::move(renderer), software));
}

SdlWindow::SdlWindow(WindowPtr window, RendererPtr renderer, bool software)
    : window_(std::move(window)), renderer_(std::move(renderer)), software_(software) {}

SdlWindow::PixelSize SdlWindow::OutputSize() const {
    PixelSize size;
    // When the renderer cannot tell its size, the window's size in points stands in, which makes
    // PixelsPerPoint come out as 1.
    if (SDL_GetRendererOutputSize(renderer_.get(), &size.width, &size.height) != 0) {
        SDL_GetWindowSize(window_.get(), &size.width, &size.height);
    }
    return size;
}

Vector2 SdlWindow::PixelsPerPoint() const {
    int pointsWide = 0;
    int pointsHigh = 0;
    SDL_GetWindowSize(window_.get(), &pointsWide, &pointsHigh);
    const PixelSize pixels = OutputSize();
    // Guards the divisions below. A window of 800x600 points with an output of 1600x1200 pixels
    // gives {2, 2}.
    if (pointsWide <= 0 || pointsHigh <= 0) return {1.0f, 1.0f};
    return {static_cast<float>(pixels.width) / static_cast<float>(pointsWide),
            static_cast<float>(pixels.height) / static_cast<float>(pointsHigh)};
}

}  // namespace host::sdl
