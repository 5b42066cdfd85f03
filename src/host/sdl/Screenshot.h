#pragma once

#include <SDL.h>

#include <filesystem>
#include <optional>
#include <string>

#include "host/core/PixelImage.h"

namespace host::sdl {

// Saving what a renderer drew. Read before presenting: after SDL_RenderPresent the contents of
// the output are undefined on some renderers.
class Screenshot {
  public:
    // The renderer's whole output (its current render target) as RGBA pixels; empty on failure.
    static PixelImage Read(SDL_Renderer* renderer);

    // Writes the picture as a PNG file, creating its directory; an error message on failure.
    static std::optional<std::string> SavePng(const PixelImage& image,
                                              const std::filesystem::path& path);

    // Read then SavePng.
    static std::optional<std::string> Save(SDL_Renderer* renderer,
                                           const std::filesystem::path& path);
};

}  // namespace host::sdl
