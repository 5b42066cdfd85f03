#pragma once

#include <SDL.h>

#include <vector>

#include "host/core/Rect.h"
#include "host/scene/Screen.h"

namespace host::sdl {

// The renderer's clip rectangle while drawing a tree: the screen's viewport (nothing is drawn
// on the letterbox bars), narrowed by each rectangle mask being drawn (nested masks
// intersect). Pop restores the rectangle that was in force before the matching Push.
class ClipStack {
  public:
    ClipStack(SDL_Renderer* renderer, const Screen& screen);
    // Turns clipping off again.
    ~ClipStack();
    ClipStack(const ClipStack&) = delete;
    ClipStack& operator=(const ClipStack&) = delete;

    // Narrows the clip to a world rectangle (logical units, y up).
    void Push(const Rect& worldRect);
    void Pop();

    // Nothing can be drawn inside the current clip.
    bool IsEmpty() const { return clips_.back().w <= 0 || clips_.back().h <= 0; }
    const SDL_Rect& Current() const { return clips_.back(); }

    // The window pixels covering a world rectangle: rounded outwards.
    static SDL_Rect ToWindow(const Screen& screen, const Rect& worldRect);

  private:
    void Apply() const;

    SDL_Renderer* renderer_;
    const Screen& screen_;
    std::vector<SDL_Rect> clips_;
};

}  // namespace host::sdl
