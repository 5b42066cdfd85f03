#pragma once

#include <SDL.h>

#include <optional>

#include "host/core/Rect.h"
#include "host/core/Transform2D.h"

namespace host::sdl {

// A local rectangle mapped to the window as SDL's copy functions take it: a rectangle before
// rotation, a clockwise rotation in degrees about its centre and a flip. Maps that skew the
// rectangle into a parallelogram have no such form.
struct ScreenQuad {
    SDL_FRect rect{};
    double angle = 0.0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;

    // `local` is in the space `toWindow` maps to window pixels (y down); the picture's top
    // edge is the local rectangle's upper edge (y up). Empty for a skewing map.
    static std::optional<ScreenQuad> Of(const Transform2D& toWindow, const Rect& local);

    bool IsAxisAligned() const { return angle == 0.0 && flip == SDL_FLIP_NONE; }
};

}  // namespace host::sdl
