/*
 * Gives SDL windows, renderers, textures and surfaces a single owner each: the deleter overloads
 * its call operator by handle type, so each unique_ptr alias picks the matching SDL function, and
 * unique_ptr skips the call for a null pointer.
 */
#pragma once

#include <SDL.h>

#include <memory>

namespace host::sdl {

// Owning pointers to SDL objects, freed with SDL's own destroy functions.
struct SdlDestroyer {
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

using WindowPtr = std::unique_ptr<SDL_Window, SdlDestroyer>;
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlDestroyer>;
using TexturePtr = std::unique_ptr<SDL_Texture, SdlDestroyer>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDestroyer>;

}  // namespace host::sdl
