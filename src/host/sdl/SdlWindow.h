#pragma once

#include <SDL.h>

#include <memory>
#include <ostream>

#include "host/core/Vector2.h"
#include "host/sdl/SdlHandles.h"
#include "host/sdl/WindowOptions.h"

namespace host::sdl {

// A high-DPI aware window and its renderer: accelerated when the system has one, else SDL's
// software renderer. Drawing happens at the renderer's real pixel size (OutputSize), which
// on high-DPI displays is larger than the window's size in points.
class SdlWindow {
  public:
    // Needs the video subsystem (SdlSession). Null, with one message on `diagnostics`, when
    // neither a window nor any renderer could be made.
    static std::unique_ptr<SdlWindow> Open(const WindowOptions& options, std::ostream& diagnostics);

    SDL_Window* Window() const { return window_.get(); }
    SDL_Renderer* Renderer() const { return renderer_.get(); }
    bool IsSoftware() const { return software_; }

    struct PixelSize {
        int width = 0;
        int height = 0;
    };
    // The renderer's drawable size in pixels.
    PixelSize OutputSize() const;
    // Pixels per window point on each axis (1 without high-DPI scaling).
    Vector2 PixelsPerPoint() const;

  private:
    SdlWindow(WindowPtr window, RendererPtr renderer, bool software);

    WindowPtr window_;
    RendererPtr renderer_;
    bool software_;
};

}  // namespace host::sdl
